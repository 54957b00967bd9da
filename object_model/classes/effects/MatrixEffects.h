#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"

// Renderer effects that route every input channel of a bus to every output channel with a gain of its
// own. Their parameter lists carry the raw cell gains named "IO" + row + column, then "Bypass".

// 8 × 8 matrix ("Matrix"): 64 cells "Io{i}{o}" (i input, o output), the identity by default.
class TwEmDspFxMatrix : public TwEmDspFxCustomPluginOskel {
public:
    static constexpr int kSize = 8;

    TwEmDspFxMatrix();
    TwEmDspFxMatrix(const TwEmDspFxMatrix& other);
    TwEmDspFxMatrix& operator=(const TwEmDspFxMatrix& other);
    ~TwEmDspFxMatrix() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxMatrix)
    // "IO00" … "IO77" then "Bypass"; stored and read back. True.
    bool UpdateParametersFromFields() override;
    // Stores each entry named exactly "IO{i}{o}" (digits 0 … 7) in its cell; ignores everything else.
    bool ApplyParametersToFields() override;

    // The 64 cell entries "IO00" … "IO77" in row-major order, without "Bypass".
    std::vector<Vyrco::Pelago::Pelago2FieldValue<float>> MakeParameterList() const;

    // Gain from input `input` to output `output` (0 … 7 each; other indexes give 0 and are not stored).
    float GetCell(int input, int output) const;
    void SetCell(int input, int output, float gain);

#define VYR_MATRIX_CELL(i, o)          \
    const float& GetIo##i##o() const { \
        return cells_[i * kSize + o];  \
    }                                  \
    void SetIo##i##o(float gain) {     \
        cells_[i * kSize + o] = gain;  \
    }
#define VYR_MATRIX_ROW(i)                                                                   \
    VYR_MATRIX_CELL(i, 0)                                                                   \
    VYR_MATRIX_CELL(i, 1) VYR_MATRIX_CELL(i, 2) VYR_MATRIX_CELL(i, 3) VYR_MATRIX_CELL(i, 4) \
        VYR_MATRIX_CELL(i, 5) VYR_MATRIX_CELL(i, 6) VYR_MATRIX_CELL(i, 7)
    VYR_MATRIX_ROW(0)
    VYR_MATRIX_ROW(1)
    VYR_MATRIX_ROW(2)
    VYR_MATRIX_ROW(3)
    VYR_MATRIX_ROW(4)
    VYR_MATRIX_ROW(5)
    VYR_MATRIX_ROW(6)
    VYR_MATRIX_ROW(7)
#undef VYR_MATRIX_ROW
#undef VYR_MATRIX_CELL

private:
    std::array<float, kSize * kSize> cells_{};
};

// 16 × 16 matrix ("Matrix16"): sixteen routing lists "Routing0" … "Routing15", list r holding the
// gains from input r as entries named by MakeRoutingEntryName; the identity by default. The routing
// table always refers to this object's own lists.
class TwEmDspFxMatrix16 : public TwEmDspFxCustomPluginOskel {
public:
    static constexpr int kSize = 16;
    using RoutingList = std::vector<Vyrco::Pelago::Pelago2FieldValue<float>>;

    TwEmDspFxMatrix16();
    // Copies the lists and points the routing table at the copy's own lists.
    TwEmDspFxMatrix16(const TwEmDspFxMatrix16& other);
    TwEmDspFxMatrix16& operator=(const TwEmDspFxMatrix16& other);
    ~TwEmDspFxMatrix16() override;

    // CopyValuesFrom accepts a 16 × 16 matrix (everything copied) and an 8 × 8 matrix (its cells fill
    // the upper-left block and its bypass is taken; nothing else); false for anything else.
    VYR_EM_CLASS_IDENTITY(TwEmDspFxMatrix16)
    bool UpdateParametersFromFields() override;
    bool ApplyParametersToFields() override;

    // "IO" + row + column, each with a leading "0" when 9 or less: (3, 12) gives "IO0312".
    static std::string MakeRoutingEntryName(int row, int column);
    // Reads "IO" + 2 characters (one digit each) or + 4 (two each). False for anything else.
    static bool ParseRoutingEntryName(const std::string& name, int& row, int& column);

    // Stores each entry whose name parses to a row below 16 and a column inside that routing list;
    // skips the rest. The entries keep their names.
    void ApplyRoutingEntries(const std::vector<Vyrco::Pelago::Pelago2FieldValue<float>>& entries);
    // Points the routing table at this object's lists (after construction, clone and value copy).
    void RebuildRoutingTable();

    const std::array<RoutingList*, kSize>& GetRoutingTable() const { return routingTable_; }
    float GetInputCount() const { return 16.0f; }
    float GetOutputCount() const { return 16.0f; }

    // List r (0 … 15) by index; the named accessors below are the fields.
    const RoutingList& GetRouting(int row) const { return routing_[row]; }

#define VYR_ROUTING(r)                         \
    const RoutingList& GetRouting##r() const { \
        return routing_[r];                    \
    }                                          \
    void SetRouting##r(RoutingList list) {     \
        routing_[r] = std::move(list);         \
    }
    VYR_ROUTING(0)
    VYR_ROUTING(1)
    VYR_ROUTING(2)
    VYR_ROUTING(3)
    VYR_ROUTING(4)
    VYR_ROUTING(5)
    VYR_ROUTING(6)
    VYR_ROUTING(7)
    VYR_ROUTING(8)
    VYR_ROUTING(9)
    VYR_ROUTING(10)
    VYR_ROUTING(11)
    VYR_ROUTING(12)
    VYR_ROUTING(13)
    VYR_ROUTING(14)
    VYR_ROUTING(15)
#undef VYR_ROUTING

private:
    std::array<RoutingList, kSize> routing_;
    std::array<RoutingList*, kSize> routingTable_{};
};
