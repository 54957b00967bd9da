#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Which binary formats each version of the game's sound runtime SDK reads: the one table that maps a
// project's target SDK version to the configuration (QGN) and cue-sheet (QSK) format versions a build
// must produce. The project object derives its export versions from it; the binary writers, the build
// and the version editors read it too.

// A version of four signed 16-bit components, the first most significant; -1 means "not set".
struct BinaryVersion {
    std::array<int16_t, 4> parts{-1, -1, -1, -1};

    // True when any component is -1 (the "latest" marker).
    bool HasUnsetPart() const noexcept;
    bool operator==(const BinaryVersion&) const = default;
};

// One row: the highest SDK version it stands for and the two format versions for that SDK.
struct SdkFormatVersion {
    BinaryVersion sdkVersion;
    BinaryVersion qgnVersion;
    BinaryVersion qskVersion;
};

// The packed form outside the binaries: one byte per component, component 0 in bits 24 to 31
// (1.44.1.0 is 0x012C0100; four times -1 is 0xFFFFFFFF).
uint32_t PackVersion(const BinaryVersion& version) noexcept;
// Each byte as a component from 0 to 255 (0xFFFFFFFF gives 255.255.255.255).
BinaryVersion UnpackVersion(uint32_t packed) noexcept;

// The five rows, sorted by SDK version, the latest SDK last. Built on first use, never changed; any
// thread may read it.
const std::vector<SdkFormatVersion>& GetSdkFormatVersionTable();

// The packed QSK and QGN format versions for a target SDK version.
struct FormatVersions {
    uint32_t qsk = 0;
    uint32_t qgn = 0;
};

// The format versions of the first row not below `sdkVersion` (a row with an unset component is never
// below; a key with one is above every other row); both 0 when no row is found.
FormatVersions FindFormatVersions(const std::vector<SdkFormatVersion>& table,
                                  const BinaryVersion& sdkVersion);

// Packed versions of the last row: its SDK version (0xFFFFFFFF), its QSK and its QGN format version; the
// values a new project starts with.
uint32_t LatestSdkVersion(const std::vector<SdkFormatVersion>& table);
uint32_t LatestQskFormatVersion(const std::vector<SdkFormatVersion>& table);
uint32_t LatestQgnFormatVersion(const std::vector<SdkFormatVersion>& table);
