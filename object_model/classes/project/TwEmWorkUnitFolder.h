#pragma once

#include <string>
#include <utility>
#include <vector>

#include "object_framework/values/Pelago2FieldValue.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"

// The folder that holds the project's work units. Like the global folder it has a display name of its
// own and is a tool path root.
class TwEmWorkUnitFolder : public TwEmBaseFolder, public ITwEmFolder, public ITwEmVersionControl {
public:
    // Expanded; a tool path root with an empty display name.
    TwEmWorkUnitFolder();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmWorkUnitFolder(const TwEmWorkUnitFolder& other);
    TwEmWorkUnitFolder& operator=(const TwEmWorkUnitFolder& other);
    ~TwEmWorkUnitFolder() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmWorkUnitFolder".
    const char* GetTypeName() const override;
    // A new TwEmWorkUnitFolder made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May not be deleted, moved, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // The project folder followed by "/WorkUnits"; "WorkUnits" alone outside a managed project.
    const std::string& GetFileManagedByVersionControl() const override;
    const std::string& GetDisplayName() const override;
    void SetDisplayName(std::string name) override;
    const bool& GetToolPathRoot() const override;

    const std::vector<Vyrco::Pelago::Pelago2FieldValue<double>>& GetTreeScale() const { return treeScale_; }
    void SetTreeScale(std::vector<Vyrco::Pelago::Pelago2FieldValue<double>> value) {
        treeScale_ = std::move(value);
    }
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
    // The project file's folder (with "/" separators) joined by one "/" to this folder's object name;
    // the object name alone when the folder is in no project or the project has no path.
    virtual std::string GetFolderAbsolutePath() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "WorkUnits".
    static const char* StaticBaseName();
    // new TwEmWorkUnitFolder; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::vector<Vyrco::Pelago::Pelago2FieldValue<double>> treeScale_;
    std::string displayName_;
    bool folderToolPathRoot_ = true;
    mutable std::string versionControlPath_;
    std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>> treeSortTypeMulti_;
    std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>> treeSortOrderMulti_;
};
