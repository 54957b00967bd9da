#include "widgets/files/FileUtility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

std::string FileUtility::GetDirectoryName(const std::string& path) {
    std::string text = path;
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    const std::size_t slash = text.rfind('/');
    if (slash == std::string::npos) {
        return std::string();
    }
    return slash == 0 ? std::string("/") : text.substr(0, slash);
}

bool FileUtility::IsAbsolutePath(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    if (path.front() == '/' || path.front() == '\\') {
        return true;
    }
    const unsigned char drive = static_cast<unsigned char>(path.front());
    return path.size() >= 2 && path[1] == ':' && ((drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z'));
}

std::string FileUtility::GetAbsolutePath(const std::string& baseFolder, const std::string& path) {
    if (IsAbsolutePath(path)) {
        return path;
    }
    std::string base = baseFolder;
    std::string rest = path;
    std::replace(rest.begin(), rest.end(), '\\', '/');
    if (rest.starts_with("./")) {
        rest.erase(0, 2);
    }
    while (rest.starts_with("../")) {
        base = GetDirectoryName(base);
        rest.erase(0, 3);
    }
    if (rest.empty()) {
        return base;
    }
    // Climbing to the file-system root leaves "/": join without doubling the separator.
    return base.ends_with('/') ? base + rest : base + "/" + rest;
}

std::string FileUtility::GetFileName(const std::string& path) {
    std::string text = path;
    std::replace(text.begin(), text.end(), '\\', '/');
    if (!text.empty() && text.back() == '/') {
        text.pop_back();
    }
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

std::string FileUtility::GetExtension(const std::string& path) {
    const std::string name = GetFileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string FileUtility::GetFileNameWithoutExtension(const std::string& path) {
    const std::string name = GetFileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool FileUtility::Exists(const std::string& path) { return Exists(QString::fromStdString(path)); }

bool FileUtility::Exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

void FileUtility::GetDirectories(const std::string& folder, bool recursive, std::vector<std::string>& out) {
    const QDir dir(QString::fromStdString(folder));
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        std::string sub = folder + "/" + name.toStdString();
        std::replace(sub.begin(), sub.end(), '\\', '/');
        out.push_back(sub);
        if (recursive) {
            GetDirectories(sub, true, out);
        }
    }
}

std::vector<std::string> FileUtility::GetFiles(const QString& folder, bool recursive) {
    std::vector<std::string> files;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir()) {
            if (recursive) {
                const std::vector<std::string> inner = GetFiles(entry.filePath(), true);
                files.insert(files.end(), inner.begin(), inner.end());
            }
        } else {
            files.push_back(entry.filePath().toStdString());
        }
    }
    return files;
}

bool FileUtility::Copy(const std::string& source, const std::string& destination, CopyMode mode, QTextStream* log) {
    const QString from = QString::fromStdString(source);
    const QString to = QString::fromStdString(destination);
    const QFileInfo info(from);
    if (info.isDir()) {
        if (!QDir(to).exists()) {
            if (log != nullptr) {
                *log << "CreateDirectory : " << to << "\n";
            }
            if (!QDir().mkpath(to)) {
                return false;
            }
        }
        bool copied = true;
        for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            copied = Copy(entry.filePath().toStdString(), destination + "/" + entry.fileName().toStdString(), mode, log) &&
                     copied;
        }
        return copied;
    }
    if (!info.exists()) {
        return false;
    }
    const QString folder = QFileInfo(to).absolutePath();
    if (!QDir(folder).exists()) {
        if (log != nullptr) {
            *log << "CreateDirectory : " << folder << "\n";
        }
        if (!QDir().mkpath(folder)) {
            return false;
        }
    }
    if (QFileInfo::exists(to)) {
        if (mode == kCopyKeepExisting) {
            if (log != nullptr) {
                *log << "File Copy Cancel : " << from << " -> " << to << "\n";
            }
            return true;
        }
        QFile::remove(to);
    }
    return QFile::copy(from, to);
}

QString FileUtility::GetGenericDataLocation() {
    static const QString location = [] {
        const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        return locations.isEmpty() ? QString() : locations.first();
    }();
    return location;
}

std::string FileUtility::GetUserName() {
    if (const char* name = std::getenv("USERNAME"); name != nullptr && *name != 0) {
        return name;
    }
    // Linux has no USERNAME by default: the login name of the process's user serves.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr) {
        return found->pw_name;
    }
    return std::string();
}

std::string FileUtility::GetMachineHostName() { return QSysInfo::machineHostName().toStdString(); }
