// The QZN2 archive's header builder: checks a list of contents (id, file, size), sorts it by id, computes
// every content's offset and makes the header bytes (runtime/base/VyrQzn2Layout.h) together with the
// contents in archive order, for the archive writer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vyr::pack::format {

/// One content to pack: its id, the file that holds its bytes (not owned) and its size.
struct FileInfo {
    int32_t id;
    const char* path;
    uint64_t size;
};

/// One content in archive order, as the writer needs it.
struct ContentFile {
    std::string path;
    uint64_t size = 0;
};

/// The header of one archive: exactly the header's bytes, the contents in ascending id order, and the
/// alignment (low 16 bits used).
struct HeaderInfo {
    std::vector<uint8_t> bytes;
    std::vector<ContentFile> files;
    uint64_t alignment = 0;
};

/// Bytes appended after the last content, starting at `alignment`; `files` is not used.
struct FooterInfo {
    std::vector<uint8_t> bytes;
    std::vector<ContentFile> files;
    uint64_t alignment = 0;
};

/// Checks and lays out `count` records (not changed; paths valid during the call) with the alignment, id
/// size code (0: 2-byte ids, 1: 4-byte ids) and offset size code (0, 1, 2: 2-, 4-, 8-byte offsets), and
/// returns the header, or null when a check failed: the format error list then says why (it can be empty
/// when the offsets would not fit their width). The contents' files are never opened. The format error
/// list is emptied at the start of every call; one header is built at a time.
std::unique_ptr<HeaderInfo> MakeHeaderInfo(const FileInfo* files, int32_t count, uint16_t alignment,
                                           int32_t id_size_code, int32_t offset_size_code, uint16_t data_hash);

/// The messages of the last MakeHeaderInfo call, in the order the checks met them.
std::vector<std::string> GetFormatErrors();

/// Lays out a whole archive in memory from a header and each content's bytes (in the header's content
/// order; each must have the size the header gives it), with zeros before every aligned start. False
/// when the contents do not match the header.
bool AssembleArchive(const HeaderInfo& header, const std::vector<std::vector<uint8_t>>& contents,
                     std::vector<uint8_t>& archive);

}  // namespace vyr::pack::format
