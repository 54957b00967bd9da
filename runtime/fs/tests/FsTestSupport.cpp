#include "runtime/fs/tests/FsTestSupport.h"

#include <stdlib.h>

#include <fstream>
#include <mutex>

#include "runtime/base/VyrErr.h"

namespace fstest {

namespace {
std::mutex g_mutex;
std::vector<std::string> g_messages;

void capture(const char* message, uint32_t upper, uint32_t lower, void*) {
    char buffer[1024];
    const char* text = vyrErr_FormatMessage(message, upper, lower, buffer, sizeof(buffer));
    std::lock_guard<std::mutex> guard(g_mutex);
    g_messages.emplace_back(text);
}
}  // namespace

ErrorCapture::ErrorCapture() {
    clear();
    vyrErr_SuppressWarnings(0);
    vyrErr_SetCallback(capture);
}

ErrorCapture::~ErrorCapture() {
    vyrErr_SetCallback(nullptr);
}

std::vector<std::string> ErrorCapture::messages() const {
    std::lock_guard<std::mutex> guard(g_mutex);
    return g_messages;
}

int ErrorCapture::count(const std::string& prefix) const {
    std::lock_guard<std::mutex> guard(g_mutex);
    int n = 0;
    for (const std::string& m : g_messages) {
        n += m.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    }
    return n;
}

void ErrorCapture::clear() {
    std::lock_guard<std::mutex> guard(g_mutex);
    g_messages.clear();
}

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vyrfs-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    path_ = made != nullptr ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    const std::string full = file(name);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return full;
}

std::vector<unsigned char> patternBytes(size_t count, uint32_t seed) {
    std::vector<unsigned char> bytes(count);
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < count; ++i) {
        x = x * 1664525u + 1013904223u;
        bytes[i] = static_cast<unsigned char>(x >> 24);
    }
    return bytes;
}

std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace fstest
