#pragma once

#include <string>
#include <utility>
#include <vector>

#include "object_framework/values/Pelago2FieldValue.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/base/TwEmBase.h"

// The material-info file of a work unit: where it and the work unit's materials lie. The two absolute
// paths are read-only fields; their setters are for the project reader.
class TwEmMaterialInfoFile : public TwEmBase, public ITwEmVersionControl, public ITwEmFileInfo {
public:
    // Expanded, empty version texts and paths.
    TwEmMaterialInfoFile();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmMaterialInfoFile(const TwEmMaterialInfoFile& other);
    TwEmMaterialInfoFile& operator=(const TwEmMaterialInfoFile& other);
    ~TwEmMaterialInfoFile() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmMaterialInfoFile".
    const char* GetTypeName() const override;
    // A new TwEmMaterialInfoFile made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May not be deleted, moved, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // The material-info absolute path.
    const std::string& GetFileManagedByVersionControl() const override;

    const std::vector<Vyrco::Pelago::Pelago2FieldValue<double>>& GetTreeScale() const { return treeScale_; }
    void SetTreeScale(std::vector<Vyrco::Pelago::Pelago2FieldValue<double>> value) {
        treeScale_ = std::move(value);
    }
    const std::string& GetMaterialInfoPath() const { return materialInfoPath_; }
    void SetMaterialInfoPath(std::string value) { materialInfoPath_ = std::move(value); }
    const std::string& GetMaterialInfoPathAbsolutePath() const { return materialInfoPathAbsolutePath_; }
    void SetMaterialInfoPathAbsolutePath(std::string value) {
        materialInfoPathAbsolutePath_ = std::move(value);
    }
    const std::string& GetMaterialRootPath() const { return materialRootPath_; }
    void SetMaterialRootPath(std::string value) { materialRootPath_ = std::move(value); }
    const std::string& GetMaterialRootAbsolutePath() const { return materialRootAbsolutePath_; }
    void SetMaterialRootAbsolutePath(std::string value) { materialRootAbsolutePath_ = std::move(value); }
    const std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>>& GetTreeSortTypeMulti() const {
        return treeSortTypeMulti_;
    }
    void SetTreeSortTypeMulti(std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>> value) {
        treeSortTypeMulti_ = std::move(value);
    }
    const std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>>& GetTreeSortOrderMulti() const {
        return treeSortOrderMulti_;
    }
    void SetTreeSortOrderMulti(std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>> value) {
        treeSortOrderMulti_ = std::move(value);
    }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "MaterialInfoFile".
    static const char* StaticBaseName();
    // new TwEmMaterialInfoFile; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::vector<Vyrco::Pelago::Pelago2FieldValue<double>> treeScale_;
    std::string materialInfoPath_;
    std::string materialInfoPathAbsolutePath_;
    std::string materialRootPath_;
    std::string materialRootAbsolutePath_;
    std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>> treeSortTypeMulti_;
    std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>> treeSortOrderMulti_;
};
