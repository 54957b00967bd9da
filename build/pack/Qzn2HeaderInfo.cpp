#include "build/pack/Qzn2HeaderInfo.h"

#include "runtime/base/VyrQzn2Layout.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>

namespace vyr::pack::format {

namespace {

constexpr size_t kMaxPathBytes = 260;  // a path this long or longer is refused

std::mutex g_errorsMutex;
std::vector<std::string> g_errors;

void addError(std::string text) {
    std::lock_guard<std::mutex> guard(g_errorsMutex);
    g_errors.push_back(std::move(text));
}

// The checked plan of one archive.
struct ArchiveLayout {
    bool valid = false;
    std::vector<FileInfo> contents;
    int32_t count = 0;
    uint16_t alignment = 0;
    uint8_t idWidth = 0;
    uint8_t offsetWidth = 0;
    uint64_t headerSize = 0;
    uint16_t dataHash = 0;
};

void putLe(std::vector<uint8_t>& out, uint64_t value, uint32_t width) {
    for (uint32_t i = 0; i < width; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// value rounded up to a multiple of alignment, or nothing when that passes `limit`.
std::optional<uint64_t> roundUp(uint64_t value, uint64_t alignment, uint64_t limit) {
    const uint64_t remainder = value % alignment;
    if (remainder == 0) {
        return value <= limit ? std::optional<uint64_t>(value) : std::nullopt;
    }
    const uint64_t step = alignment - remainder;
    if (value > limit || step > limit - value) {
        return std::nullopt;
    }
    return value + step;
}

// Every rounded start, size and end must fit the offset field.
bool offsetsFit(const ArchiveLayout& layout) {
    const uint64_t limit = layout.offsetWidth == 8 ? UINT64_MAX : (uint64_t{1} << (8 * layout.offsetWidth)) - 1;
    if (layout.headerSize > limit) {
        return false;
    }
    uint64_t position = layout.headerSize;
    for (const FileInfo& file : layout.contents) {
        const auto start = roundUp(position, layout.alignment, limit);
        if (!start || file.size > limit || file.size > limit - *start) {
            return false;
        }
        position = *start + file.size;
    }
    return true;
}

ArchiveLayout check(const FileInfo* files, int32_t count, uint16_t alignment, int32_t id_size_code,
                    int32_t offset_size_code, uint16_t data_hash) {
    ArchiveLayout layout;
    if (files == nullptr) {
        addError("QZN2Error : FileInfo is Null.");
        return layout;
    }
    if (count < 0) {
        addError("QZN2Error : Can't cast int32_t to uint32_t");
        return layout;
    }
    if (count == 0) {
        addError("QZN2Error : not contents");
        return layout;
    }
    if (alignment == 0) {
        addError("QZN2Error : alignment is 0");
        return layout;
    }
    if (offset_size_code < 0 || offset_size_code > 2) {
        addError("QZN2Error : offset is 0");
        return layout;
    }
    if (id_size_code < 0 || id_size_code > 1) {
        addError("QZN2Error : is is 0");
        return layout;
    }
    try {
        layout.contents.assign(files, files + count);
        std::stable_sort(layout.contents.begin(), layout.contents.end(),
                         [](const FileInfo& a, const FileInfo& b) { return a.id < b.id; });
    } catch (const std::bad_alloc&) {
        addError("QZN2Error : Failed to MakeContentsList");
        return ArchiveLayout{};
    }
    for (size_t i = 0; i + 1 < layout.contents.size(); ++i) {
        if (layout.contents[i].id == layout.contents[i + 1].id) {
            addError("QZN2Error : duplicate ID" + std::to_string(layout.contents[i].id));
            addError("QZN2Error : Include Invalid ID Contents");
            return ArchiveLayout{};
        }
    }
    const int32_t max_id = id_size_code == 0 ? 0x7FFF : 0x7FFFFFFF;
    for (const FileInfo& file : layout.contents) {
        if (file.id < 0 || file.id > max_id) {
            addError("QZN2Error : out range ID");
            addError("QZN2Error : Include Invalid ID Contents");
            return ArchiveLayout{};
        }
    }
    for (const FileInfo& file : layout.contents) {
        if (file.path == nullptr) {
            addError("QZN2Error : Include Invalid Path Contents");
            return ArchiveLayout{};
        }
        if (std::strlen(file.path) >= kMaxPathBytes) {
            addError(std::string("invalid path -> ") + file.path);
            addError("QZN2Error : Include Invalid Path Contents");
            return ArchiveLayout{};
        }
    }
    layout.count = count;
    layout.alignment = alignment;
    layout.idWidth = id_size_code == 0 ? 2 : 4;
    layout.offsetWidth = offset_size_code == 0 ? 2 : offset_size_code == 1 ? 4 : 8;
    layout.headerSize = vyrQzn2_HeaderSize(static_cast<uint32_t>(count), layout.idWidth, layout.offsetWidth);
    layout.dataHash = data_hash;
    if (!offsetsFit(layout)) {
        return ArchiveLayout{};
    }
    layout.valid = true;
    return layout;
}

}  // namespace

std::unique_ptr<HeaderInfo> MakeHeaderInfo(const FileInfo* files, int32_t count, uint16_t alignment,
                                           int32_t id_size_code, int32_t offset_size_code, uint16_t data_hash) {
    {
        std::lock_guard<std::mutex> guard(g_errorsMutex);
        g_errors.clear();
    }
    const ArchiveLayout layout = check(files, count, alignment, id_size_code, offset_size_code, data_hash);
    if (!layout.valid) {
        return nullptr;
    }
    auto header = std::make_unique<HeaderInfo>();
    std::vector<uint8_t>& bytes = header->bytes;
    bytes.reserve(layout.headerSize);
    bytes.insert(bytes.end(), kVyrQzn2Magic, kVyrQzn2Magic + kVyrQzn2MagicSize);
    bytes.push_back(kVyrQzn2Version);
    bytes.push_back(layout.offsetWidth);
    bytes.push_back(layout.idWidth);
    bytes.push_back(0);
    putLe(bytes, static_cast<uint32_t>(layout.count), 4);
    putLe(bytes, layout.alignment, 2);
    putLe(bytes, layout.dataHash, 2);
    for (const FileInfo& file : layout.contents) {
        putLe(bytes, static_cast<uint32_t>(file.id), layout.idWidth);
    }
    uint64_t position = layout.headerSize;
    putLe(bytes, position, layout.offsetWidth);
    for (const FileInfo& file : layout.contents) {
        position = *roundUp(position, layout.alignment, UINT64_MAX) + file.size;  // fits: checked above
        putLe(bytes, position, layout.offsetWidth);
        header->files.push_back(ContentFile{file.path, file.size});
    }
    header->alignment = layout.alignment;
    return header;
}

std::vector<std::string> GetFormatErrors() {
    std::lock_guard<std::mutex> guard(g_errorsMutex);
    return g_errors;
}

bool AssembleArchive(const HeaderInfo& header, const std::vector<std::vector<uint8_t>>& contents,
                     std::vector<uint8_t>& archive) {
    if (contents.size() != header.files.size() || (header.alignment & 0xFFFF) == 0) {
        return false;
    }
    const uint64_t alignment = header.alignment & 0xFFFF;
    archive = header.bytes;
    for (size_t i = 0; i < contents.size(); ++i) {
        if (contents[i].size() != header.files[i].size) {
            archive.clear();
            return false;
        }
        archive.resize((archive.size() + alignment - 1) / alignment * alignment, 0);
        archive.insert(archive.end(), contents[i].begin(), contents[i].end());
    }
    return true;
}

}  // namespace vyr::pack::format
