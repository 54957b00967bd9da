#pragma once

#include <string>
#include <vector>

#include <QString>

class QTextStream;

// File-path helpers of the Kogg widget library. The path texts are pure functions (nothing looked up
// on the disk); Exists, the listings and Copy touch the file system. Any thread.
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
    // "\\" made "/", one trailing "/" dropped, then the text after the last "/" (the whole path
    // without one).
    static std::string GetFileName(const std::string& path);
    // The text after the last "." of the file name; empty when the file name has none.
    static std::string GetExtension(const std::string& path);
    // The file name without the text from its last "." on (the whole file name without one).
    static std::string GetFileNameWithoutExtension(const std::string& path);

    // True when a file or a folder exists at path.
    static bool Exists(const std::string& path);
    static bool Exists(const QString& path);
    // Appends folder + "/" + name for each sub-folder (recursively with recursive), '/' separators.
    static void GetDirectories(const std::string& folder, bool recursive, std::vector<std::string>& out);
    // The full paths of the files in folder, in the directory listing's order, descending into
    // sub-folders when recursive.
    static std::vector<std::string> GetFiles(const QString& folder, bool recursive);

    // What Copy does with a destination file that exists already.
    enum CopyMode { kCopyOverwrite = 0, kCopyKeepExisting = 2 };
    // Copies a file or a folder tree to destination, creating the destination folder when needed
    // ("CreateDirectory : <folder>" in log). An existing destination file is replaced, or with
    // kCopyKeepExisting left as it is ("File Copy Cancel : <source> -> <destination>" in log). log may
    // be null. False when something could not be copied.
    static bool Copy(const std::string& source, const std::string& destination, CopyMode mode, QTextStream* log);

    // The first per-user generic data location the platform names, looked up once per process; empty
    // when none.
    static QString GetGenericDataLocation();

    // The user's name: the environment variable USERNAME when set and not empty, else the login name
    // of the process's user (empty when neither is known).
    static std::string GetUserName();
    // The machine's host name (QSysInfo::machineHostName).
    static std::string GetMachineHostName();
};
