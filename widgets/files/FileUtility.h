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
    // True for a path that is not relative: it begins with "/" or "\\", or with a drive ("C:").
    static bool IsAbsolutePath(const std::string& path);
    // path unchanged when absolute; otherwise resolved against baseFolder: each leading "../" moves
    // baseFolder up one folder, a leading "./" is dropped, and the rest is joined with "/".
    static std::string GetAbsolutePath(const std::string& baseFolder, const std::string& path);
};
