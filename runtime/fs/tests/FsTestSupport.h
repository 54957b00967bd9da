// Shared helpers of the file-system tests: capture of reported texts and scratch folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fstest {

/// Collects every report (formatted) while alive; restores "no callback" afterwards.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    std::vector<std::string> messages() const;
    /// Number of reports whose text begins with `prefix`.
    int count(const std::string& prefix) const;
    bool has(const std::string& prefix) const { return count(prefix) > 0; }
    void clear();
};

/// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    /// Writes `bytes` to `name` (creating it) and returns its path.
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) const;

private:
    std::filesystem::path path_;
};

std::vector<unsigned char> patternBytes(size_t count, uint32_t seed = 1);
std::vector<unsigned char> readAll(const std::string& path);

}  // namespace fstest
