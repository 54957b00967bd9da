#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "object_framework/values/Pelago2FieldValue.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"

// The project's global settings (the file of global objects): the configuration-binary size limit,
// the number of categories and the default mixer. Its display name is a member of its own, and tool
// object paths of global objects begin at it.
class TwEmGlobalFolder : public TwEmBaseFolder,
                         public ITwEmVersionControl,
                         public ITwEmFileInfo,
                         public ITwEmDefaultDspSetting {
public:
    // Expanded, empty version texts, size limit 65536, four categories; a tool path root.
    TwEmGlobalFolder();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmGlobalFolder(const TwEmGlobalFolder& other);
    TwEmGlobalFolder& operator=(const TwEmGlobalFolder& other);
    ~TwEmGlobalFolder() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmGlobalFolder".
    const char* GetTypeName() const override;
    // A new TwEmGlobalFolder made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May not be deleted, moved, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // The global absolute path.
    const std::string& GetFileManagedByVersionControl() const override;
    const std::string& GetDisplayName() const override;
    void SetDisplayName(std::string name) override;
    // True: tool object paths begin here.
    const bool& GetToolPathRoot() const override;

    // Filled by the tool's settings code; not a field.
    const std::vector<Vyrco::Pelago::Pelago2FieldValue<double>>& GetTreeScale() const { return treeScale_; }
    void SetTreeScale(std::vector<Vyrco::Pelago::Pelago2FieldValue<double>> value) {
        treeScale_ = std::move(value);
    }
    // Bytes of the configuration binary that an in-game preview accepts; any unsigned 32-bit count.
    const std::uint32_t& GetQgnLimitSize() const { return qgnLimitSize_; }
    void SetQgnLimitSize(std::uint32_t value) { qgnLimitSize_ = value; }
    const std::int32_t& GetNumMaxCategories() const { return numMaxCategories_; }
    void SetNumMaxCategories(std::int32_t value) { numMaxCategories_ = value; }
    const std::string& GetGlobalAbsolutePath() const { return globalAbsolutePath_; }
    void SetGlobalAbsolutePath(std::string value) { globalAbsolutePath_ = std::move(value); }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "GlobalSettings".
    static const char* StaticBaseName();
    // new TwEmGlobalFolder; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::vector<Vyrco::Pelago::Pelago2FieldValue<double>> treeScale_;
    std::string displayName_;
    std::uint32_t qgnLimitSize_ = 65536;
    std::int32_t numMaxCategories_ = 4;
    bool globalToolPathRoot_ = true;
    std::string globalAbsolutePath_;
};
