#include "object_model/classes/effects/MatrixEffects.h"

#include <charconv>

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// Reads a non-empty run of decimal digits; false for anything else (a sign or a space included).
bool ReadDecimal(const char* begin, const char* end, int& value) {
    if (begin == end) {
        return false;
    }
    for (const char* p = begin; p != end; ++p) {
        if (*p < '0' || *p > '9') {
            return false;
        }
    }
    return std::from_chars(begin, end, value).ec == std::errc();
}

float BypassValue(const TwEmDspFxBase& effect) {
    return effect.GetBypass() != TwEmDspFxBase::DspFxBypassType::Off ? 1.0f : 0.0f;
}

}  // namespace

TwEmDspFxMatrix::TwEmDspFxMatrix() {
    for (int i = 0; i < kSize; ++i) {
        cells_[i * kSize + i] = 1.0f;
    }
    SetEffectName("Matrix");
}
TwEmDspFxMatrix::TwEmDspFxMatrix(const TwEmDspFxMatrix& other) = default;
TwEmDspFxMatrix& TwEmDspFxMatrix::operator=(const TwEmDspFxMatrix& other) = default;
TwEmDspFxMatrix::~TwEmDspFxMatrix() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxMatrix, "Matrix")

float TwEmDspFxMatrix::GetCell(int input, int output) const {
    if (input < 0 || input >= kSize || output < 0 || output >= kSize) {
        return 0.0f;
    }
    return cells_[input * kSize + output];
}
void TwEmDspFxMatrix::SetCell(int input, int output, float gain) {
    if (input >= 0 && input < kSize && output >= 0 && output < kSize) {
        cells_[input * kSize + output] = gain;
    }
}

std::vector<Pelago2FieldValue<float>> TwEmDspFxMatrix::MakeParameterList() const {
    std::vector<Pelago2FieldValue<float>> list;
    list.reserve(kSize * kSize + 1);
    for (int i = 0; i < kSize; ++i) {
        for (int o = 0; o < kSize; ++o) {
            const char name[] = {'I', 'O', static_cast<char>('0' + i), static_cast<char>('0' + o), '\0'};
            list.emplace_back(name, cells_[i * kSize + o]);
        }
    }
    return list;
}

bool TwEmDspFxMatrix::UpdateParametersFromFields() {
    auto list = MakeParameterList();
    list.emplace_back("Bypass", BypassValue(*this));
    SetParameters(std::move(list));
    return true;
}

bool TwEmDspFxMatrix::ApplyParametersToFields() {
    for (const Pelago2FieldValue<float>& entry : GetParameters()) {
        const std::string& name = entry.name;
        if (name.size() != 4 || name[0] != 'I' || name[1] != 'O') {
            continue;
        }
        const char i = name[2];
        const char o = name[3];
        if (i < '0' || i > '7' || o < '0' || o > '7') {
            continue;
        }
        cells_[(i - '0') * kSize + (o - '0')] = entry.value;
    }
    return true;
}

TwEmDspFxMatrix16::TwEmDspFxMatrix16() {
    for (int r = 0; r < kSize; ++r) {
        routing_[r].reserve(kSize);
        for (int c = 0; c < kSize; ++c) {
            routing_[r].emplace_back(MakeRoutingEntryName(r, c), r == c ? 1.0f : 0.0f);
        }
    }
    RebuildRoutingTable();
    SetEffectName("Matrix16");
}
TwEmDspFxMatrix16::TwEmDspFxMatrix16(const TwEmDspFxMatrix16& other)
    : TwEmDspFxCustomPluginOskel(other), routing_(other.routing_) {
    RebuildRoutingTable();
}
TwEmDspFxMatrix16& TwEmDspFxMatrix16::operator=(const TwEmDspFxMatrix16& other) {
    TwEmDspFxCustomPluginOskel::operator=(other);
    routing_ = other.routing_;
    RebuildRoutingTable();
    return *this;
}
TwEmDspFxMatrix16::~TwEmDspFxMatrix16() = default;

const char* TwEmDspFxMatrix16::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmDspFxMatrix16::CreateCopy() const {
    return new TwEmDspFxMatrix16(*this);
}
const TypeKey& TwEmDspFxMatrix16::GetTypeKey() const {
    return TypeKeyOf<TwEmDspFxMatrix16>();
}
TypeKey TwEmDspFxMatrix16::StaticType() {
    return TypeKeyOf<TwEmDspFxMatrix16>();
}
const char* TwEmDspFxMatrix16::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmDspFxMatrix16";
}
const char* TwEmDspFxMatrix16::StaticBaseName() {
    return "Matrix16";
}
Pelago2Object* TwEmDspFxMatrix16::Create() {
    return new TwEmDspFxMatrix16();
}

bool TwEmDspFxMatrix16::CopyValuesFrom(const Pelago2Object* other) {
    if (other == nullptr) {
        return false;
    }
    if (other->GetTypeKey() == StaticType()) {
        *this = static_cast<const TwEmDspFxMatrix16&>(*other);
        return true;
    }
    if (other->GetTypeKey() == TwEmDspFxMatrix::StaticType()) {
        const auto& small = static_cast<const TwEmDspFxMatrix&>(*other);
        ApplyRoutingEntries(small.MakeParameterList());
        SetBypass(small.GetBypass());
        return true;
    }
    return false;
}

std::string TwEmDspFxMatrix16::MakeRoutingEntryName(int row, int column) {
    std::string name = "IO";
    if (row <= 9)
        name += '0';
    name += std::to_string(row);
    if (column <= 9)
        name += '0';
    name += std::to_string(column);
    return name;
}

bool TwEmDspFxMatrix16::ParseRoutingEntryName(const std::string& name, int& row, int& column) {
    if (name.size() < 2 || name[0] != 'I' || name[1] != 'O') {
        return false;
    }
    const char* rest = name.data() + 2;
    const std::size_t length = name.size() - 2;
    if (length != 2 && length != 4) {
        return false;
    }
    const std::size_t half = length / 2;
    return ReadDecimal(rest, rest + half, row) && ReadDecimal(rest + half, rest + length, column);
}

void TwEmDspFxMatrix16::ApplyRoutingEntries(const std::vector<Pelago2FieldValue<float>>& entries) {
    for (const Pelago2FieldValue<float>& entry : entries) {
        int row = 0;
        int column = 0;
        if (!ParseRoutingEntryName(entry.name, row, column)) {
            continue;
        }
        if (row < 0 || row >= kSize) {
            continue;
        }
        RoutingList& list = *routingTable_[row];
        if (column < 0 || static_cast<std::size_t>(column) >= list.size()) {
            continue;
        }
        list[column].value = entry.value;
    }
}

void TwEmDspFxMatrix16::RebuildRoutingTable() {
    for (int r = 0; r < kSize; ++r) {
        routingTable_[r] = &routing_[r];
    }
}

bool TwEmDspFxMatrix16::UpdateParametersFromFields() {
    std::vector<Pelago2FieldValue<float>> list;
    list.reserve(kSize * kSize + 1);
    for (const RoutingList* routing : routingTable_) {
        for (const Pelago2FieldValue<float>& entry : *routing) {
            int row = 0;
            int column = 0;
            if (!ParseRoutingEntryName(entry.name, row, column)) {
                continue;
            }
            if (row >= kSize || column >= kSize) {
                break;
            }
            list.emplace_back(MakeRoutingEntryName(row, column), entry.value);
        }
    }
    list.emplace_back("Bypass", BypassValue(*this));
    SetParameters(std::move(list));
    return true;
}

bool TwEmDspFxMatrix16::ApplyParametersToFields() {
    ApplyRoutingEntries(GetParameters());
    return true;
}
