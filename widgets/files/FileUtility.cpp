#include "widgets/files/FileUtility.h"

#include <algorithm>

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
    return base + "/" + rest;
}
