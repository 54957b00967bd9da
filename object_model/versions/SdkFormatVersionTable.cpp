#include "object_model/versions/SdkFormatVersionTable.h"

#include <algorithm>

namespace {

// Used only if the table were empty: the latest SDK and the format versions of the newest runtime.
constexpr uint32_t kNoTableSdkVersion = 0xFFFFFFFFu;
constexpr uint32_t kNoTableQskVersion = 0x01440100u;
constexpr uint32_t kNoTableQgnVersion = 0x01370000u;

constexpr BinaryVersion V(int16_t a, int16_t b, int16_t c, int16_t d) {
    return BinaryVersion{{a, b, c, d}};
}

// True when `row` is below `key` in the look-up's order.
bool RowBelow(const SdkFormatVersion& row, const BinaryVersion& key) {
    if (row.sdkVersion.HasUnsetPart())
        return false;
    if (key.HasUnsetPart())
        return true;
    return std::lexicographical_compare(row.sdkVersion.parts.begin(), row.sdkVersion.parts.end(),
                                        key.parts.begin(), key.parts.end());
}

}  // namespace

bool BinaryVersion::HasUnsetPart() const noexcept {
    return std::find(parts.begin(), parts.end(), int16_t{-1}) != parts.end();
}

uint32_t PackVersion(const BinaryVersion& version) noexcept {
    uint32_t packed = 0;
    for (int16_t part : version.parts)
        packed = (packed << 8) | (static_cast<uint32_t>(part) & 0xFFu);
    return packed;
}

BinaryVersion UnpackVersion(uint32_t packed) noexcept {
    BinaryVersion version;
    for (int i = 0; i < 4; ++i)
        version.parts[i] = static_cast<int16_t>((packed >> (24 - 8 * i)) & 0xFFu);
    return version;
}

const std::vector<SdkFormatVersion>& GetSdkFormatVersionTable() {
    static const std::vector<SdkFormatVersion> table = {
        {V(2, 24, 2, 0), V(1, 28, 0, 0), V(1, 40, 1, 0)},    {V(2, 25, 0, 0), V(1, 31, 3, 0), V(1, 42, 0, 0)},
        {V(2, 27, 0, 0), V(1, 31, 4, 0), V(1, 42, 1, 0)},    {V(2, 28, 0, 0), V(1, 33, 0, 0), V(1, 44, 1, 0)},
        {V(-1, -1, -1, -1), V(1, 37, 0, 0), V(1, 44, 1, 0)},
    };
    return table;
}

FormatVersions FindFormatVersions(const std::vector<SdkFormatVersion>& table,
                                  const BinaryVersion& sdkVersion) {
    const auto row =
        std::partition_point(table.begin(), table.end(),
                             [&sdkVersion](const SdkFormatVersion& r) { return RowBelow(r, sdkVersion); });
    if (row == table.end())
        return {};
    return {PackVersion(row->qskVersion), PackVersion(row->qgnVersion)};
}

uint32_t LatestSdkVersion(const std::vector<SdkFormatVersion>& table) {
    return table.empty() ? kNoTableSdkVersion : PackVersion(table.back().sdkVersion);
}

uint32_t LatestQskFormatVersion(const std::vector<SdkFormatVersion>& table) {
    return table.empty() ? kNoTableQskVersion : PackVersion(table.back().qskVersion);
}

uint32_t LatestQgnFormatVersion(const std::vector<SdkFormatVersion>& table) {
    return table.empty() ? kNoTableQgnVersion : PackVersion(table.back().qgnVersion);
}
