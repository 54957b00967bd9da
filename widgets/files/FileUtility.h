#pragma once

#include <string>

// File-path helpers of the Kogg widget library. Texts only: nothing is looked up on the disk. Pure
// functions; any thread.
class FileUtility {
public:
    FileUtility() = delete;

    // The folder part of path: "\\" made "/", one trailing "/" ignored, then everything before the last
    // "/" ("/" for a path directly below the root, empty for a bare name).
    static std::string GetDirectoryName(const std::string& path);
};
