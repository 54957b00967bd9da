// Test helper for wave-bank (QDP) tests of this folder and its users: banks made with the build's QZN2
// writer, a counting registered allocator, and the file system without threads with a scratch folder.
#pragma once

#include "build/pack/Qzn2HeaderInfo.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/fs/VyrFsLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace qdptest {

/// A bank of (id, size) contents, alignment 32, 4-byte ids and offsets; content k is filled with byte k.
inline std::vector<uint8_t> Bank(const std::vector<std::pair<int32_t, uint64_t>>& contents, uint16_t key = 0) {
    std::vector<vyr::pack::format::FileInfo> files;
    for (const auto& [id, size] : contents) {
        files.push_back({id, "content", size});
    }
    const auto header =
        vyr::pack::format::MakeHeaderInfo(files.data(), static_cast<int32_t>(files.size()), 32, 1, 1, key);
    EXPECT_NE(header, nullptr);
    auto sorted = contents;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::vector<uint8_t>> bytes;
    for (const auto& [id, size] : sorted) {
        bytes.emplace_back(size, static_cast<uint8_t>(id));
    }
    std::vector<uint8_t> archive;
    EXPECT_TRUE(header != nullptr && vyr::pack::format::AssembleArchive(*header, bytes, archive));
    return archive;
}

/// Blocks the registered allocator has given out and not taken back.
inline std::atomic<int32_t>& LiveAllocations() {
    static std::atomic<int32_t> live{0};
    return live;
}

/// Registers an allocator that counts its live blocks.
inline void RegisterCountingAllocator() {
    vyrVesk_SetUserAllocFunction(
        [](void*, uint32_t size) {
            ++LiveAllocations();
            return std::malloc(size);
        },
        nullptr);
    vyrVesk_SetUserFreeFunction(
        [](void*, void* p) {
            if (p != nullptr) {
                --LiveAllocations();
            }
            std::free(p);
        },
        nullptr);
}

/// The file system initialised without threads (the test drives it) and a scratch folder, both gone at
/// the end; finalising checks that every binding and loader was given back.
class SingleThreadFs {
public:
    SingleThreadFs() {
        VyrFsConfig config;
        vyrFs_SetDefaultConfig(&config);
        config.thread_model = VYRFS_THREAD_MODEL_SINGLE;
        int32_t size = 0;
        EXPECT_EQ(vyrFs_CalculateWorkSizeForLibrary(&config, &size), 0);
        work_.resize(static_cast<size_t>(size));
        EXPECT_EQ(vyrFs_InitializeLibrary(&config, work_.data(), size), 0);
        const auto* test = ::testing::UnitTest::GetInstance();
        dir_ = std::filesystem::temp_directory_path() /
               ("vyr-qdp-" + std::to_string(test->random_seed()) + "-" + test->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    ~SingleThreadFs() {
        if (vyrFs_IsInitialized() != 0) {
            EXPECT_EQ(vyrFs_FinalizeLibrary(), 0) << "every handle gave back its binding and loader";
        }
        std::filesystem::remove_all(dir_);
    }
    /// Writes `bytes` to `name` in the scratch folder and returns its path.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const auto path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::vector<uint8_t> work_;
    std::filesystem::path dir_;
};

}  // namespace qdptest
