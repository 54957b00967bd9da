#include "object_framework/values/Pelago2Variant.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <unordered_map>

#include "object_framework/messages/VariantMessages.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/NumberText.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Graphics;
using namespace Vyrco::Reflection;

namespace {

// Alternative 0 occupies no storage; this tag lets the dispatch below treat it like the others.
struct EmptyValue {};

template <int I>
struct Alt;
#define VYR_VARIANT_ALT(index, ...) \
    template <>                     \
    struct Alt<index> {             \
        using type = __VA_ARGS__;   \
    };
VYR_VARIANT_ALT(0, EmptyValue)
VYR_VARIANT_ALT(1, bool)
VYR_VARIANT_ALT(2, int)
VYR_VARIANT_ALT(3, std::vector<int>)
VYR_VARIANT_ALT(4, unsigned int)
VYR_VARIANT_ALT(5, short)
VYR_VARIANT_ALT(6, unsigned short)
VYR_VARIANT_ALT(7, vyr_long)
VYR_VARIANT_ALT(8, vyr_ulong)
VYR_VARIANT_ALT(9, int64_t)
VYR_VARIANT_ALT(10, uint64_t)
VYR_VARIANT_ALT(11, float)
VYR_VARIANT_ALT(12, std::vector<float>)
VYR_VARIANT_ALT(13, std::vector<Pelago2FieldValue<float>>)
VYR_VARIANT_ALT(14, std::vector<Pelago2FieldValue<unsigned short>>)
VYR_VARIANT_ALT(15, double)
VYR_VARIANT_ALT(16, double)  // long double is held as a double
VYR_VARIANT_ALT(17, const char*)
VYR_VARIANT_ALT(18, std::string)
VYR_VARIANT_ALT(19, std::vector<std::string>)
VYR_VARIANT_ALT(20, std::vector<unsigned char>)
VYR_VARIANT_ALT(21, std::vector<Pelago2FieldValue<bool>>)
VYR_VARIANT_ALT(22, vyr_time)
VYR_VARIANT_ALT(23, VyrColor)
VYR_VARIANT_ALT(24, vyr_uuid)
VYR_VARIANT_ALT(25, Pelago2Object*)
VYR_VARIANT_ALT(26, const void*)
#undef VYR_VARIANT_ALT

template <int I>
using AltT = typename Alt<I>::type;
template <int I>
using AltTag = std::integral_constant<int, I>;

// Calls f(AltTag<index>) in constant time (one switch). index must be 0..26.
template <class F>
decltype(auto) Dispatch(int index, F&& f) {
    switch (index) {
#define VYR_CASE(i) \
    case i:         \
        return f(AltTag<i>{});
        VYR_CASE(1)
        VYR_CASE(2)
        VYR_CASE(3)
        VYR_CASE(4)
        VYR_CASE(5)
        VYR_CASE(6)
        VYR_CASE(7)
        VYR_CASE(8)
        VYR_CASE(9)
        VYR_CASE(10)
        VYR_CASE(11)
        VYR_CASE(12)
        VYR_CASE(13)
        VYR_CASE(14)
        VYR_CASE(15)
        VYR_CASE(16)
        VYR_CASE(17)
        VYR_CASE(18)
        VYR_CASE(19)
        VYR_CASE(20)
        VYR_CASE(21)
        VYR_CASE(22)
        VYR_CASE(23)
        VYR_CASE(24)
        VYR_CASE(25)
        VYR_CASE(26)
#undef VYR_CASE
        default:
            return f(AltTag<0>{});
    }
}

template <class T>
constexpr bool kFitsStorage = sizeof(T) <= 32 && alignof(T) <= 8;
static_assert(kFitsStorage<std::string> && kFitsStorage<std::vector<std::string>> && kFitsStorage<vyr_uuid> &&
              kFitsStorage<VyrColor> && kFitsStorage<vyr_time> && kFitsStorage<double>);

// ---- numbers ----

enum class NumKind { None, Signed32, Unsigned32, Signed64, Unsigned64, Float, Double };

// A numeric alternative's value in the form the comparison and the conversions need.
struct Num {
    NumKind kind = NumKind::None;
    int64_t s = 0;   // signed integer kinds (bool, short and unsigned short widened to signed 32)
    uint64_t u = 0;  // unsigned integer kinds
    double d = 0;    // Float (exactly widened) and Double
};

constexpr NumKind NumKindOf(int index) {
    switch (index) {
        case Pelago2Variant::kBool:
        case Pelago2Variant::kInt:
        case Pelago2Variant::kShort:
        case Pelago2Variant::kUShort:
        case Pelago2Variant::kLong:
            return NumKind::Signed32;
        case Pelago2Variant::kUInt:
        case Pelago2Variant::kULong:
            return NumKind::Unsigned32;
        case Pelago2Variant::kInt64:
            return NumKind::Signed64;
        case Pelago2Variant::kUInt64:
            return NumKind::Unsigned64;
        case Pelago2Variant::kFloat:
            return NumKind::Float;
        case Pelago2Variant::kDouble:
        case Pelago2Variant::kLongDouble:
            return NumKind::Double;
        default:
            return NumKind::None;
    }
}

Num ReadNum(int index, const void* data) {
    Num n;
    n.kind = NumKindOf(index);
    switch (index) {
        case Pelago2Variant::kBool:
            n.s = *static_cast<const bool*>(data) ? 1 : 0;
            break;
        case Pelago2Variant::kInt:
            n.s = *static_cast<const int*>(data);
            break;
        case Pelago2Variant::kShort:
            n.s = *static_cast<const short*>(data);
            break;
        case Pelago2Variant::kUShort:
            n.s = *static_cast<const unsigned short*>(data);
            break;
        case Pelago2Variant::kLong:
            n.s = static_cast<int32_t>(*static_cast<const vyr_long*>(data));
            break;
        case Pelago2Variant::kUInt:
            n.u = *static_cast<const unsigned int*>(data);
            break;
        case Pelago2Variant::kULong:
            n.u = static_cast<uint32_t>(*static_cast<const vyr_ulong*>(data));
            break;
        case Pelago2Variant::kInt64:
            n.s = *static_cast<const int64_t*>(data);
            break;
        case Pelago2Variant::kUInt64:
            n.u = *static_cast<const uint64_t*>(data);
            break;
        case Pelago2Variant::kFloat:
            n.d = *static_cast<const float*>(data);
            break;
        case Pelago2Variant::kDouble:
        case Pelago2Variant::kLongDouble:
            n.d = *static_cast<const double*>(data);
            break;
        default:
            break;
    }
    return n;
}

bool IsSignedKind(NumKind kind) {
    return kind == NumKind::Signed32 || kind == NumKind::Signed64;
}
bool IsFloatingKind(NumKind kind) {
    return kind == NumKind::Float || kind == NumKind::Double;
}

double AsDouble(const Num& n) {
    if (IsFloatingKind(n.kind)) {
        return n.d;
    }
    return IsSignedKind(n.kind) ? static_cast<double>(n.s) : static_cast<double>(n.u);
}

float AsFloat(const Num& n) {
    if (IsFloatingKind(n.kind)) {
        return static_cast<float>(n.d);  // a Float kind holds an exactly widened float
    }
    return IsSignedKind(n.kind) ? static_cast<float>(n.s) : static_cast<float>(n.u);
}

// The 64-bit pattern of an integer: signed kinds sign-extended, unsigned kinds zero-extended.
uint64_t Bits64(const Num& n) {
    return IsSignedKind(n.kind) ? static_cast<uint64_t>(n.s) : n.u;
}

bool NumbersEqual(const Num& a, const Num& b) {
    if (IsFloatingKind(a.kind) || IsFloatingKind(b.kind)) {
        if (a.kind == NumKind::Double || b.kind == NumKind::Double) {
            const double x = AsDouble(a);
            const double y = AsDouble(b);
            return !std::isnan(x) && !std::isnan(y) && x == y;
        }
        const float x = AsFloat(a);
        const float y = AsFloat(b);
        return !std::isnan(x) && !std::isnan(y) && x == y;
    }
    const bool wideA = a.kind == NumKind::Signed64 || a.kind == NumKind::Unsigned64;
    const bool wideB = b.kind == NumKind::Signed64 || b.kind == NumKind::Unsigned64;
    if (wideA == wideB && !wideA) {
        return static_cast<uint32_t>(Bits64(a)) == static_cast<uint32_t>(Bits64(b));
    }
    return Bits64(a) == Bits64(b);
}

// Floating value to an integer type: truncation toward zero. NaN gives 0 and values beyond the
// target's range its nearest bound, where the language leaves the conversion undefined.
template <class I>
I FloatingToInteger(double value) {
    if (std::isnan(value)) {
        return I{0};
    }
    const double truncated = std::trunc(value);
    constexpr double kLow = static_cast<double>(std::numeric_limits<I>::lowest());
    // One past the largest value of I: exact for the narrow types; for the 64-bit ones the largest value
    // already rounds up to the power of two, which the added 1 does not change.
    constexpr double kHighExclusive = static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
    if (truncated < kLow) {
        return std::numeric_limits<I>::lowest();
    }
    if (truncated >= kHighExclusive) {
        return std::numeric_limits<I>::max();
    }
    return static_cast<I>(truncated);
}

template <class T>
T NumericTo(const Num& n) {
    if constexpr (std::is_same_v<T, bool>) {
        if (IsFloatingKind(n.kind)) {
            return n.d != 0.0;  // NaN is not equal to zero
        }
        return Bits64(n) != 0;
    } else if constexpr (std::is_same_v<T, vyr_long>) {
        return static_cast<vyr_long>(NumericTo<int32_t>(n));
    } else if constexpr (std::is_same_v<T, vyr_ulong>) {
        return static_cast<vyr_ulong>(NumericTo<uint32_t>(n));
    } else if constexpr (std::is_integral_v<T>) {
        if (IsFloatingKind(n.kind)) {
            return FloatingToInteger<T>(n.d);
        }
        // Integer conversions are modular (two's complement); the 64-bit pattern carries the
        // extension that the source's signedness asks for.
        return static_cast<T>(Bits64(n));
    } else if constexpr (std::is_same_v<T, float>) {
        return AsFloat(n);
    } else {
        return static_cast<T>(AsDouble(n));  // double, long double
    }
}

[[noreturn]] void ThrowInvalidConversion() {
    throw std::runtime_error(VariantMessages::kInvalidTypeConversion);
}

// ---- comparison table ----

// The cases of the 28 x 28 comparison table (alternative 27 standing for the valueless state).
enum class CompareCase : uint8_t { Valueless, NotEqual, BothEmpty, Numeric, Same };

constexpr int kValuelessColumn = Pelago2Variant::kAlternativeCount;

struct CompareTable {
    CompareCase cases[kValuelessColumn + 1][kValuelessColumn + 1];
};

constexpr CompareTable MakeCompareTable() {
    CompareTable table{};
    for (int a = 0; a <= kValuelessColumn; ++a) {
        for (int b = 0; b <= kValuelessColumn; ++b) {
            CompareCase c = CompareCase::NotEqual;
            if (a == kValuelessColumn || b == kValuelessColumn) {
                c = CompareCase::Valueless;
            } else if (a == 0 && b == 0) {
                c = CompareCase::BothEmpty;
            } else if (NumKindOf(a) != NumKind::None && NumKindOf(b) != NumKind::None) {
                c = CompareCase::Numeric;
            } else if (a == b && a != 0) {
                c = CompareCase::Same;
            }
            table.cases[a][b] = c;
        }
    }
    return table;
}

constexpr CompareTable kCompareTable = MakeCompareTable();

bool FloatsEqual(float a, float b) {
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

template <int I>
bool SameAlternativeEqual(const void* a, const void* b) {
    const auto& x = *static_cast<const AltT<I>*>(a);
    const auto& y = *static_cast<const AltT<I>*>(b);
    if constexpr (I == Pelago2Variant::kFloatList) {
        if (x.size() != y.size()) {
            return false;
        }
        for (size_t i = 0; i < x.size(); ++i) {
            if (!FloatsEqual(x[i], y[i])) {
                return false;
            }
        }
        return true;
    } else if constexpr (I == 0) {
        return true;
    } else {
        // Lists and strings element-wise, entry lists by the entry equality, pointers by address,
        // time, colour and uuid by their own equality.
        return x == y;
    }
}

// ---- text ----

template <class Container, class AppendOne>
std::string Join(const Container& values, AppendOne appendOne) {
    std::string text;
    bool first = true;
    for (const auto& value : values) {
        if (!first) {
            text += ',';
        }
        first = false;
        appendOne(text, value);
    }
    return text;
}

// ---- typed construction ----

// The keys of rule 1 of typed construction, with the alternative each maps to. Built once.
const std::unordered_map<TypeKey, int>& KeyAlternatives() {
    static const std::unordered_map<TypeKey, int> table = {
        {TypeKey::Bool(), Pelago2Variant::kBool},
        {TypeKey::Int(), Pelago2Variant::kInt},
        {TypeKey::IntList(), Pelago2Variant::kIntList},
        {TypeKey::UInt(), Pelago2Variant::kUInt},
        {TypeKey::Short(), Pelago2Variant::kShort},
        {TypeKey::UShort(), Pelago2Variant::kUShort},
        {TypeKey::Long(), Pelago2Variant::kLong},
        {TypeKey::ULong(), Pelago2Variant::kULong},
        {TypeKey::Int64(), Pelago2Variant::kInt64},
        {TypeKey::UInt64(), Pelago2Variant::kUInt64},
        {TypeKey::Float(), Pelago2Variant::kFloat},
        {TypeKey::FloatList(), Pelago2Variant::kFloatList},
        {TypeKeyOf<std::vector<Pelago2FieldValue<float>>>(), Pelago2Variant::kFloatValueList},
        {TypeKeyOf<std::vector<Pelago2FieldValue<unsigned short>>>(), Pelago2Variant::kUShortValueList},
        {TypeKey::Double(), Pelago2Variant::kDouble},
        {TypeKey::LongDouble(), Pelago2Variant::kLongDouble},
        {TypeKey::String(), Pelago2Variant::kString},
        {TypeKey::StringList(), Pelago2Variant::kStringList},
        {TypeKeyOf<std::vector<Pelago2FieldValue<bool>>>(), Pelago2Variant::kBoolValueList},
        {TypeKey::Time(), Pelago2Variant::kTime},
        {VyrColor::StaticTypeKey(), Pelago2Variant::kColor},
        {TypeKey::Uuid(), Pelago2Variant::kUuid},
    };
    return table;
}

// Built with the other start-up statics, so that worker threads only ever read it.
const bool kKeyAlternativesBuilt = (KeyAlternatives(), true);

// The same keys by the address of their type identity: within one program image every type has one
// std::type_info object, so a pointer scan finds the common keys without hashing the type's name.
struct KeyAddress {
    const std::type_info* type;
    int alternative;
};

const std::vector<KeyAddress>& KeyAddresses() {
    static const std::vector<KeyAddress> addresses = [] {
        std::vector<KeyAddress> list;
        for (const auto& [key, alternative] : KeyAlternatives()) {
            list.push_back({&key.GetType(), alternative});
        }
        return list;
    }();
    return addresses;
}

const bool kKeyAddressesBuilt = (KeyAddresses(), true);

int RuleOneAlternative(const TypeKey& key) {
    const std::type_info* type = &key.GetType();
    for (const KeyAddress& entry : KeyAddresses()) {
        if (entry.type == type) {
            return entry.alternative;
        }
    }
    // None of these types is a reflected enumeration.
    if (key.IsEnum()) {
        return Pelago2Variant::kEmpty;
    }
    // A type identity from another image (a plug-in) can have its own object: compare by identity.
    const auto& table = KeyAlternatives();
    const auto found = table.find(key);
    return found == table.end() ? Pelago2Variant::kEmpty : found->second;
}

bool IsRegisteredObjectKey(const TypeKey& key) {
    return (key.IsPointer() || key.IsClass()) && IsClassRegistered(TypeKey::Decay(key));
}

}  // namespace

// ---- construction and lifetime ----

template <class T>
void Pelago2Variant::Construct(int index,
                               T&& value) noexcept(std::is_nothrow_constructible_v<std::decay_t<T>, T&&>) {
    new (storage_) std::decay_t<T>(std::forward<T>(value));
    index_ = static_cast<int8_t>(index);
}

Pelago2Variant::Pelago2Variant() noexcept = default;
Pelago2Variant::Pelago2Variant(bool value) noexcept {
    Construct(kBool, value);
}
Pelago2Variant::Pelago2Variant(int value) noexcept {
    Construct(kInt, value);
}
Pelago2Variant::Pelago2Variant(std::vector<int> value) noexcept {
    Construct(kIntList, std::move(value));
}
Pelago2Variant::Pelago2Variant(unsigned int value) noexcept {
    Construct(kUInt, value);
}
Pelago2Variant::Pelago2Variant(short value) noexcept {
    Construct(kShort, value);
}
Pelago2Variant::Pelago2Variant(unsigned short value) noexcept {
    Construct(kUShort, value);
}
Pelago2Variant::Pelago2Variant(vyr_long value) noexcept {
    Construct(kLong, value);
}
Pelago2Variant::Pelago2Variant(vyr_ulong value) noexcept {
    Construct(kULong, value);
}
Pelago2Variant::Pelago2Variant(int64_t value) noexcept {
    Construct(kInt64, value);
}
Pelago2Variant::Pelago2Variant(uint64_t value) noexcept {
    Construct(kUInt64, value);
}
Pelago2Variant::Pelago2Variant(float value) noexcept {
    Construct(kFloat, value);
}
Pelago2Variant::Pelago2Variant(std::vector<float> value) noexcept {
    Construct(kFloatList, std::move(value));
}
Pelago2Variant::Pelago2Variant(std::vector<Pelago2FieldValue<float>> value) noexcept {
    Construct(kFloatValueList, std::move(value));
}
Pelago2Variant::Pelago2Variant(std::vector<Pelago2FieldValue<unsigned short>> value) noexcept {
    Construct(kUShortValueList, std::move(value));
}
Pelago2Variant::Pelago2Variant(double value) noexcept {
    Construct(kDouble, value);
}
Pelago2Variant::Pelago2Variant(long double value) noexcept {
    Construct(kLongDouble, static_cast<double>(value));
}
Pelago2Variant::Pelago2Variant(const char* value) noexcept {
    Construct(kCString, value);
}
Pelago2Variant::Pelago2Variant(std::string value) noexcept {
    Construct(kString, std::move(value));
}
Pelago2Variant::Pelago2Variant(std::vector<std::string> value) noexcept {
    Construct(kStringList, std::move(value));
}
Pelago2Variant::Pelago2Variant(std::vector<unsigned char> value) noexcept {
    Construct(kBytes, std::move(value));
}
Pelago2Variant::Pelago2Variant(std::vector<Pelago2FieldValue<bool>> value) noexcept {
    Construct(kBoolValueList, std::move(value));
}
Pelago2Variant::Pelago2Variant(vyr_time value) noexcept {
    Construct(kTime, value);
}
Pelago2Variant::Pelago2Variant(const VyrColor& value) noexcept {
    Construct(kColor, value);
}
Pelago2Variant::Pelago2Variant(const vyr_uuid& value) noexcept {
    Construct(kUuid, value);
}
Pelago2Variant::Pelago2Variant(Pelago2Object* value) noexcept {
    Construct(kObject, value);
}
Pelago2Variant::Pelago2Variant(const void* value) noexcept {
    Construct(kPointer, value);
}

Pelago2Variant::Pelago2Variant(const TypeKey& key, const void* value) {
    if (key == Pelago2Object::StaticTypeKey()) {
        if (value == nullptr) {
            Construct(kPointer, static_cast<const void*>(nullptr));
        } else {
            Construct(kObject, *static_cast<Pelago2Object* const*>(value));
        }
        return;
    }
    if (value == nullptr) {
        return;  // nothing to read: stays empty
    }
    const int alternative = RuleOneAlternative(key);
    if (alternative == kLongDouble) {
        // The field holds a real long double; only the variant narrows it to a double.
        Construct(kLongDouble, static_cast<double>(*static_cast<const long double*>(value)));
        return;
    }
    if (alternative != kEmpty) {
        Dispatch(alternative, [&](auto tag) {
            using T = AltT<decltype(tag)::value>;
            if constexpr (!std::is_same_v<T, EmptyValue>) {
                Construct(decltype(tag)::value, *static_cast<const T*>(value));
            }
        });
        return;
    }
    if (key.IsEnum()) {
        int32_t number;
        std::memcpy(&number, value, sizeof number);
        Construct(kInt, int{number});
        return;
    }
    if (IsRegisteredObjectKey(key)) {
        Construct(kObject, *static_cast<Pelago2Object* const*>(value));
    }
}

int Pelago2Variant::AlternativeOf(const TypeKey& key) {
    if (key == Pelago2Object::StaticTypeKey()) {
        return kObject;
    }
    const int alternative = RuleOneAlternative(key);
    if (alternative != kEmpty) {
        return alternative;
    }
    if (key.IsEnum()) {
        return kInt;
    }
    return IsRegisteredObjectKey(key) ? kObject : kEmpty;
}

Pelago2Variant::Pelago2Variant(const Pelago2Variant& other) {
    if (other.index_ < 0) {
        index_ = -1;
        return;
    }
    CopyFrom(other);
}

Pelago2Variant::Pelago2Variant(Pelago2Variant&& other) noexcept {
    if (other.index_ < 0) {
        index_ = -1;
        return;
    }
    MoveFrom(other);
}

Pelago2Variant& Pelago2Variant::operator=(const Pelago2Variant& other) {
    if (this == &other) {
        return *this;
    }
    if (other.index_ >= 0 && other.index_ == index_) {
        Dispatch(index_, [&](auto tag) {
            using T = AltT<decltype(tag)::value>;
            if constexpr (!std::is_same_v<T, EmptyValue>) {
                As<T>() = other.As<T>();
            }
        });
        return *this;
    }
    Destroy();
    index_ = -1;  // valueless until the new value is in place
    if (other.index_ >= 0) {
        CopyFrom(other);
    }
    return *this;
}

Pelago2Variant& Pelago2Variant::operator=(Pelago2Variant&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    if (other.index_ >= 0 && other.index_ == index_) {
        Dispatch(index_, [&](auto tag) {
            using T = AltT<decltype(tag)::value>;
            if constexpr (!std::is_same_v<T, EmptyValue>) {
                As<T>() = std::move(other.As<T>());
            }
        });
        return *this;
    }
    Destroy();
    index_ = -1;
    if (other.index_ >= 0) {
        MoveFrom(other);
    }
    return *this;
}

Pelago2Variant::~Pelago2Variant() {
    Destroy();
}

void Pelago2Variant::Destroy() noexcept {
    if (index_ <= 0) {
        return;
    }
    Dispatch(index_, [&](auto tag) {
        using T = AltT<decltype(tag)::value>;
        if constexpr (!std::is_trivially_destructible_v<T>) {
            As<T>().~T();
        }
    });
}

void Pelago2Variant::CopyFrom(const Pelago2Variant& other) {
    Dispatch(other.index_, [&](auto tag) {
        using T = AltT<decltype(tag)::value>;
        if constexpr (std::is_same_v<T, EmptyValue>) {
            index_ = kEmpty;
        } else {
            Construct(decltype(tag)::value, other.As<T>());
        }
    });
}

void Pelago2Variant::MoveFrom(Pelago2Variant& other) noexcept {
    Dispatch(other.index_, [&](auto tag) {
        using T = AltT<decltype(tag)::value>;
        if constexpr (std::is_same_v<T, EmptyValue>) {
            index_ = kEmpty;
        } else {
            Construct(decltype(tag)::value, std::move(other.As<T>()));
        }
    });
}

void* Pelago2Variant::Data() {
    if (index_ < 0) {
        throw std::bad_variant_access();
    }
    return storage_;
}

const void* Pelago2Variant::Data() const {
    if (index_ < 0) {
        throw std::bad_variant_access();
    }
    return storage_;
}

// ---- text ----

std::string Pelago2Variant::ToString() const {
    switch (index()) {
        case kBool:
            return As<bool>() ? "True" : "False";
        case kInt:
            return NumberText::Decimal(int64_t{As<int>()});
        case kIntList:
            return Join(As<std::vector<int>>(),
                        [](std::string& t, int v) { NumberText::AppendDecimal(t, int64_t{v}); });
        case kUInt:
            return NumberText::Decimal(uint64_t{As<unsigned int>()});
        case kShort:
            return NumberText::Decimal(int64_t{As<short>()});
        case kUShort:
            return NumberText::Decimal(uint64_t{As<unsigned short>()});
        case kLong:
            return NumberText::Decimal(int64_t{static_cast<int32_t>(As<vyr_long>())});
        case kULong:
            return NumberText::Decimal(uint64_t{static_cast<uint32_t>(As<vyr_ulong>())});
        case kInt64:
            return NumberText::Decimal(As<int64_t>());
        case kUInt64:
            return NumberText::Decimal(As<uint64_t>());
        case kFloat:
            return NumberText::General(As<float>(), 7);
        case kFloatList:
            return Join(As<std::vector<float>>(),
                        [](std::string& t, float v) { NumberText::AppendGeneral(t, v, 7); });
        case kFloatValueList:
            return Pelago2FieldValuesToString(As<std::vector<Pelago2FieldValue<float>>>());
        case kUShortValueList:
            return Pelago2FieldValuesToString(As<std::vector<Pelago2FieldValue<unsigned short>>>());
        case kDouble:
            return NumberText::General(As<double>(), 15);
        case kLongDouble:
            return NumberText::Fixed6(As<double>());
        case kCString:
            return As<const char*>() == nullptr ? std::string() : std::string(As<const char*>());
        case kString:
            return As<std::string>();
        case kStringList:
            return Join(As<std::vector<std::string>>(), [](std::string& t, const std::string& v) { t += v; });
        case kBoolValueList:
            return Pelago2FieldValuesToString(As<std::vector<Pelago2FieldValue<bool>>>());
        case kTime:
            return As<vyr_time>().ToString();
        case kColor:
            return As<VyrColor>().ToString();
        case kUuid:
            return As<vyr_uuid>().ToString();
        case kObject:
            return As<Pelago2Object*>() == nullptr ? std::string() : As<Pelago2Object*>()->GetPath();
        default:  // empty, bytes, untyped pointer
            return {};
    }
}

// ---- comparison ----

bool Pelago2Variant::operator==(const Pelago2Variant& other) const {
    const int a = index_ < 0 ? kValuelessColumn : index_;
    const int b = other.index_ < 0 ? kValuelessColumn : other.index_;
    switch (kCompareTable.cases[a][b]) {
        case CompareCase::Valueless:
            throw std::bad_variant_access();
        case CompareCase::BothEmpty:
            return true;
        case CompareCase::Numeric:
            return NumbersEqual(ReadNum(a, storage_), ReadNum(b, other.storage_));
        case CompareCase::Same:
            return Dispatch(a, [&](auto tag) {
                return SameAlternativeEqual<decltype(tag)::value>(storage_, other.storage_);
            });
        case CompareCase::NotEqual:
            break;
    }
    return false;
}

// ---- typed reads ----

template <class T>
requires kIsPelago2VariantCastTarget<T> T Pelago2VariantCast(const Pelago2Variant& variant) {
    const void* data = variant.Data();  // throws std::bad_variant_access when valueless
    const int index = variant.index();
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, vyr_long> || std::is_same_v<T, vyr_ulong>) {
        if (NumKindOf(index) == NumKind::None) {
            ThrowInvalidConversion();
        }
        return NumericTo<T>(ReadNum(index, data));
    } else {
        constexpr int kOwn =
            std::is_same_v<T, std::vector<int>>                        ? Pelago2Variant::kIntList
            : std::is_same_v<T, std::vector<float>>                    ? Pelago2Variant::kFloatList
            : std::is_same_v<T, std::vector<Pelago2FieldValue<float>>> ? Pelago2Variant::kFloatValueList
            : std::is_same_v<T, std::vector<Pelago2FieldValue<unsigned short>>>
                ? Pelago2Variant::kUShortValueList
            : std::is_same_v<T, const char*>                          ? Pelago2Variant::kCString
            : std::is_same_v<T, std::string>                          ? Pelago2Variant::kString
            : std::is_same_v<T, std::vector<std::string>>             ? Pelago2Variant::kStringList
            : std::is_same_v<T, std::vector<Pelago2FieldValue<bool>>> ? Pelago2Variant::kBoolValueList
            : std::is_same_v<T, vyr_time>                             ? Pelago2Variant::kTime
            : std::is_same_v<T, VyrColor>                             ? Pelago2Variant::kColor
            : std::is_same_v<T, vyr_uuid>                             ? Pelago2Variant::kUuid
                                                                      : Pelago2Variant::kObject;
        if (index != kOwn) {
            ThrowInvalidConversion();
        }
        return *static_cast<const T*>(data);
    }
}

#define VYR_INSTANTIATE_CAST(...) template __VA_ARGS__ Pelago2VariantCast<__VA_ARGS__>(const Pelago2Variant&);
VYR_INSTANTIATE_CAST(bool)
VYR_INSTANTIATE_CAST(short)
VYR_INSTANTIATE_CAST(unsigned short)
VYR_INSTANTIATE_CAST(int)
VYR_INSTANTIATE_CAST(unsigned int)
VYR_INSTANTIATE_CAST(vyr_long)
VYR_INSTANTIATE_CAST(vyr_ulong)
VYR_INSTANTIATE_CAST(int64_t)
VYR_INSTANTIATE_CAST(uint64_t)
VYR_INSTANTIATE_CAST(float)
VYR_INSTANTIATE_CAST(double)
VYR_INSTANTIATE_CAST(long double)
VYR_INSTANTIATE_CAST(std::vector<int>)
VYR_INSTANTIATE_CAST(std::vector<float>)
VYR_INSTANTIATE_CAST(std::vector<Pelago2FieldValue<float>>)
VYR_INSTANTIATE_CAST(std::vector<Pelago2FieldValue<unsigned short>>)
VYR_INSTANTIATE_CAST(const char*)
VYR_INSTANTIATE_CAST(std::string)
VYR_INSTANTIATE_CAST(std::vector<std::string>)
VYR_INSTANTIATE_CAST(std::vector<Pelago2FieldValue<bool>>)
VYR_INSTANTIATE_CAST(vyr_time)
VYR_INSTANTIATE_CAST(VyrColor)
VYR_INSTANTIATE_CAST(vyr_uuid)
VYR_INSTANTIATE_CAST(Pelago2Object*)
#undef VYR_INSTANTIATE_CAST

}  // namespace Vyrco::Pelago
