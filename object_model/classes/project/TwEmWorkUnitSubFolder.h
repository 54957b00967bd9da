#pragma once

#include <string>

#include "object_model/classes/project/TwEmWorkUnitFolder.h"

// A folder inside the work-unit folder that maps to a folder on disk and under version control. Its
// display name is its object name, so the names in the tree and on disk are one; it may be deleted or
// renamed only while no work unit lies below it. Tool object paths do not start at it. Expanded.
class TwEmWorkUnitSubFolder : public TwEmWorkUnitFolder {
public:
    TwEmWorkUnitSubFolder();
    TwEmWorkUnitSubFolder(const TwEmWorkUnitSubFolder& other);
    TwEmWorkUnitSubFolder& operator=(const TwEmWorkUnitSubFolder& other);
    ~TwEmWorkUnitSubFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmWorkUnitSubFolder)
    // True while no work unit lies anywhere below (work units inside a material-info file do not count).
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    // As CanDelete.
    bool CanRename() const override;
    VYR_EM_NAME_AS_DISPLAY_NAME

    // False: the sub-folder is no tool-path root (its base is).
    const bool& GetToolPathRoot() const override;
    // The enclosing work-unit folder's path combined with this folder's name; the name alone when the
    // parent is no work-unit folder.
    std::string GetFolderAbsolutePath() const override;
    // The parent work-unit folder's version-control path, "/" and this folder's name (the name alone
    // without such a parent). Recomputed on every call; reference valid until the next call.
    const std::string& GetFileManagedByVersionControl() const override;

private:
    bool HoldsWorkUnit() const;

    bool subFolderToolPathRoot_ = false;
    mutable std::string subFolderVersionControlPath_;
};
