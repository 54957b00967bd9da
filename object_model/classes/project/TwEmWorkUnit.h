#pragma once

#include <string>
#include <utility>

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/base/TwEmBase.h"

// One work unit: a separately stored part of the project, with the paths of its file and materials.
// The absolute paths are read-only fields; their setters are for the project reader.
class TwEmWorkUnit : public TwEmBase, public ITwEmVersionControl, public ITwEmFileInfo {
public:
    // Collapsed, empty version texts and paths.
    TwEmWorkUnit();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmWorkUnit(const TwEmWorkUnit& other);
    TwEmWorkUnit& operator=(const TwEmWorkUnit& other);
    ~TwEmWorkUnit() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmWorkUnit".
    const char* GetTypeName() const override;
    // A new TwEmWorkUnit made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May not be deleted, moved, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // The work-unit absolute path.
    const std::string& GetFileManagedByVersionControl() const override;

    const bool& GetUseWorkUnitManagedMaterials() const { return useWorkUnitManagedMaterials_; }
    void SetUseWorkUnitManagedMaterials(bool value) { useWorkUnitManagedMaterials_ = value; }
    const bool& GetBusSendConvertFlag() const { return busSendConvertFlag_; }
    void SetBusSendConvertFlag(bool value) { busSendConvertFlag_ = value; }
    const std::string& GetWorkUnitPath() const { return workUnitPath_; }
    void SetWorkUnitPath(std::string value) { workUnitPath_ = std::move(value); }
    const std::string& GetWorkUnitAbsolutePath() const { return workUnitAbsolutePath_; }
    void SetWorkUnitAbsolutePath(std::string value) { workUnitAbsolutePath_ = std::move(value); }
    const std::string& GetMaterialAbsolutePath() const { return materialAbsolutePath_; }
    void SetMaterialAbsolutePath(std::string value) { materialAbsolutePath_ = std::move(value); }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "WorkUnit".
    static const char* StaticBaseName();
    // new TwEmWorkUnit; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    bool useWorkUnitManagedMaterials_ = false;
    bool busSendConvertFlag_ = false;
    std::string workUnitPath_;
    std::string workUnitAbsolutePath_;
    std::string materialAbsolutePath_;
};
