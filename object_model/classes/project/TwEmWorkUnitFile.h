#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmVersionControl.h"

// Placeholder for a work unit whose file belongs to the project but is not loaded for editing. Keeps
// the unit's project-relative path and the absolute path of its file on the local disk, which is also
// the file that version control manages. Shown expanded.
class TwEmWorkUnitFile : public TwEmBase, public ITwEmVersionControl {
public:
    // Both paths empty, expanded, empty comment.
    TwEmWorkUnitFile();
    TwEmWorkUnitFile(const TwEmWorkUnitFile& other);
    TwEmWorkUnitFile& operator=(const TwEmWorkUnitFile& other);
    ~TwEmWorkUnitFile() override;

    VYR_EM_CLASS_IDENTITY(TwEmWorkUnitFile)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES

    // The absolute path ("WorkUnitAbsolutePath"), by reference.
    const std::string& GetFileManagedByVersionControl() const override;

    const std::string& GetWorkUnitPath() const { return workUnitPath_; }
    void SetWorkUnitPath(std::string path) { workUnitPath_ = std::move(path); }
    // Absolute path of the work unit's file; read-only as a field, written by the work-unit utilities.
    const std::string& GetWorkUnitAbsolutePath() const { return workUnitAbsolutePath_; }
    void SetWorkUnitAbsolutePath(std::string path) { workUnitAbsolutePath_ = std::move(path); }

private:
    std::string workUnitPath_;
    std::string workUnitAbsolutePath_;
};
