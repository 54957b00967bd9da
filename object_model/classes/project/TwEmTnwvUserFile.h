#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"

// Root object of the per-user file of a project ("tnwvUserFile"): the reader and writer record below
// it, per object path, the user's view state of the project tree.
class TwEmTnwvUserFile : public TwEmBase {
public:
    // Empty format version.
    TwEmTnwvUserFile();
    TwEmTnwvUserFile(const TwEmTnwvUserFile& other);
    TwEmTnwvUserFile& operator=(const TwEmTnwvUserFile& other);
    ~TwEmTnwvUserFile() override;

    VYR_EM_CLASS_IDENTITY(TwEmTnwvUserFile)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES

    const std::string& GetFileFormatVersionInfo() const { return fileFormatVersionInfo_; }
    void SetFileFormatVersionInfo(std::string text) { fileFormatVersionInfo_ = std::move(text); }

private:
    std::string fileFormatVersionInfo_;
};
