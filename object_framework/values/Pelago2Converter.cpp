#include "object_framework/values/Pelago2Converter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <vector>

#include "object_framework/messages/ConverterMessages.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/objects/SplitString.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/values/NumberText.h"
#include "object_framework/values/Pelago2FieldValue.h"
#include "object_framework/values/Pelago2Variant.h"
#include "object_framework/values/PlatformUuid.h"
#include "object_framework/values/VyrColor.h"
#include "object_framework/values/VyrTime.h"
#include "object_framework/values/VyrUuid.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Graphics;
using namespace Vyrco::Reflection;

namespace {

using Kind = Pelago2Converter::ValueKind;
using FloatEntries = std::vector<Pelago2FieldValue<float>>;
using UShortEntries = std::vector<Pelago2FieldValue<unsigned short>>;
using BoolEntries = std::vector<Pelago2FieldValue<bool>>;

// Enumeration fields are read and written as their 32-bit value: the
// project's enumerations all have int as underlying type.
using EnumValue = int32_t;

// The text of an enumeration value: its member name. A value that is no member (flag enumerations
// hold combinations of members) is written as its decimal number, so that saving does not lose it.
std::string EnumText(const TypeKey& type, EnumValue value) {
    const std::string& name = EnumTypeInfo::GetString(type, value);
    if (!name.empty())
        return name;
    return EnumTypeInfo::FindEnumTypeInfo(type)->GetMembers().count(value) != 0 ? name
                                                                                : std::to_string(value);
}

// Reads a member name, or the decimal number a value that is no member is written as. Member names
// are tried first, so a file keeps meaning what it meant.
bool ReadEnumText(const TypeKey& type, std::string_view text, int& value) {
    if (EnumTypeInfo::TryGetValue(type, text, value))
        return true;
    if (text.empty() || EnumTypeInfo::FindEnumTypeInfo(type) == nullptr)
        return false;
    EnumValue number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || last != end)
        return false;
    value = number;
    return true;
}

template <class T>
const T& Read(const Pelago2Object* object, const Field& field) {
    return *static_cast<const T*>(field.GetValue(object, field.GetType()));
}

template <class T>
void Write(Pelago2Object* object, const Field& field, const T& value) {
    field.SetValue(object, &value, field.GetType());
}

// Where a failure text goes: to the caller that asked for it, or to
// standard error for the three failures that are always visible.
void Fail(std::string* failure, const char* message, const std::string& text) {
    if (failure != nullptr) {
        *failure = message;
        *failure += text;
    } else {
        std::cerr << message << text << std::endl;
    }
}

// A scalar reading that fails gives 0; only a caller that asked hears of it.
void NumberFailed(std::string* failure, const std::string& text) {
    if (failure != nullptr) {
        *failure = ConverterMessages::kFailedNumber;
        *failure += text;
    }
}

template <class T, class Reader>
T ReadScalar(Reader reader, const std::string& text, std::string* failure) {
    T value{};
    if (reader(text, value) != NumberText::ReadStatus::Ok) {
        value = T{};
        NumberFailed(failure, text);
    }
    return value;
}

// Every piece between commas, empty pieces dropped.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> pieces;
    SplitString(text, ",", pieces, true);
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const std::string& p) { return p.empty(); }),
                 pieces.end());
    return pieces;
}

// Entry texts: commas inside double quotes belong to the entry.
std::vector<std::string> SplitEntries(const std::string& text) {
    std::vector<std::string> entries;
    std::string current;
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted) {
            if (!current.empty())
                entries.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        entries.push_back(std::move(current));
    return entries;
}

void TrimChar(std::string& text, char c) {
    size_t begin = text.find_first_not_of(c);
    if (begin == std::string::npos) {
        text.clear();
        return;
    }
    size_t end = text.find_last_not_of(c);
    text = text.substr(begin, end - begin + 1);
}

// Splits one entry text into name and value as the list text form gives
// them: {"Name"=value}, "Name"=value, or value alone.
// False for an entry of blanks only, which makes no entry.
bool SplitEntry(std::string entry, std::string& name, std::string& value) {
    name.clear();
    value.clear();
    TrimChar(entry, ' ');
    if (entry.empty())
        return false;
    if (!entry.empty() && entry.front() == '{')
        entry.erase(0, 1);
    if (!entry.empty() && entry.back() == '}')
        entry.pop_back();
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t eq = entry.find('=', start);
        if (eq == std::string::npos) {
            parts.emplace_back(entry, start);
            break;
        }
        parts.emplace_back(entry, start, eq - start);
        start = eq + 1;
    }
    if (parts.size() == 2) {
        name = parts[0];
        value = parts[1];
    } else if (parts.size() == 1) {
        value = parts[0];
    }
    TrimChar(name, ' ');
    TrimChar(name, '"');
    TrimChar(value, ' ');
    return true;
}

template <class T, class ReadValue>
std::vector<Pelago2FieldValue<T>> ParseEntries(const std::string& text, ReadValue readValue) {
    std::vector<Pelago2FieldValue<T>> list;
    std::string name;
    std::string value;
    for (const std::string& entry : SplitEntries(text)) {
        if (!SplitEntry(entry, name, value))
            continue;
        if (value.empty()) {
            list.emplace_back(std::string(), T{});
        } else {
            list.emplace_back(name, readValue(value));
        }
    }
    return list;
}

bool ReadBool(const std::string& text) {
    return text == "True" || text == "true" || text == "TRUE";
}

unsigned short ReadUShortEntry(const std::string& text) {
    return static_cast<unsigned short>(NumberText::Stoul(text) & 0xFFFFu);
}

float ReadFloatEntry(const std::string& text) {
    return NumberText::Stof(text);
}

template <class T, class Format>
std::string Join(const std::vector<T>& list, Format format) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i != 0)
            text += ',';
        text += format(list[i]);
    }
    return text;
}

std::string FormatFloat(float v) {
    return NumberText::General(v, 7);
}

// Both NaN, or equal as floating-point numbers.
bool FloatEqual(float a, float b) {
    return a == b;
}

bool EntryFloatEqual(float a, float b) {
    if (std::isnan(a) && std::isnan(b))
        return true;
    return std::fabs(a - b) <= 1.1920929e-7f;
}

template <class T, class Eq>
bool EntriesEqual(const std::vector<Pelago2FieldValue<T>>& a, const std::vector<Pelago2FieldValue<T>>& b,
                  Eq eq) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || !eq(a[i].value, b[i].value))
            return false;
    }
    return true;
}

const Pelago2Object* ReferenceOf(const Pelago2Object* object, const Field& field) {
    // Reference fields hold pointers to object classes whose Pelago2Object
    // base sits at offset 0 (single inheritance below Pelago2Object).
    return *static_cast<Pelago2Object* const*>(field.GetValue(object, field.GetType()));
}

const Pelago2Object* DefaultObject(const ClassTypeInfo& info) {
    return info.GetDefaultValueObject(info.GetTypeKey());
}

}  // namespace

Pelago2Converter::ValueKind Pelago2Converter::Classify(const TypeKey& key) noexcept {
    if (key == TypeKey::String())
        return Kind::String;
    if (key == TypeKey::Bool())
        return Kind::Bool;
    if (key == TypeKey::Short())
        return Kind::Short;
    if (key == TypeKey::Int())
        return Kind::Int;
    if (key == TypeKey::Long())
        return Kind::Long;
    if (key == TypeKey::UShort())
        return Kind::UShort;
    if (key == TypeKey::UInt())
        return Kind::UInt;
    if (key == TypeKey::ULong())
        return Kind::ULong;
    if (key == TypeKey::Int64())
        return Kind::Int64;
    if (key == TypeKey::UInt64())
        return Kind::UInt64;
    if (key == TypeKey::Float())
        return Kind::Float;
    if (key == TypeKey::Double())
        return Kind::Double;
    if (key == TypeKey::IntList())
        return Kind::IntList;
    if (key == TypeKey::FloatList())
        return Kind::FloatList;
    if (key == TypeKey::StringList())
        return Kind::StringList;
    if (key == TypeKeyOf<FloatEntries>())
        return Kind::FloatEntries;
    if (key == TypeKeyOf<UShortEntries>())
        return Kind::UShortEntries;
    if (key == TypeKeyOf<BoolEntries>())
        return Kind::BoolEntries;
    if (key == TypeKeyOf<VyrColor>())
        return Kind::Color;
    if (key == TypeKey::Uuid())
        return Kind::Uuid;
    if (key == TypeKey::Time())
        return Kind::Time;
    if (key.IsEnum())
        return Kind::Enum;
    if (key.IsPointer())
        return Kind::Reference;
    return Kind::None;
}

bool Pelago2Converter::Convert(Pelago2Object* object, const Field& field, const std::string& text) {
    return Convert(object, field, text, nullptr);
}

bool Pelago2Converter::Convert(Pelago2Object* object, const Field& field, const std::string& text,
                               std::string* failure) {
    return Convert(object, field, Classify(field.GetType()), text, failure);
}

bool Pelago2Converter::Convert(Pelago2Object* object, const Field& field, ValueKind kind, const std::string& text,
                               std::string* failure) {
    if (failure != nullptr)
        failure->clear();
    if (!field.HasSetter())
        return true;
    switch (kind) {
        case Kind::String:
            Write(object, field, text);
            return true;
        case Kind::Bool:
            Write(object, field, ReadBool(text));
            return true;
        case Kind::Short: {
            const int32_t v = ReadScalar<int32_t>(NumberText::ReadInt32, text, failure);
            Write(object, field, static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)));
            return true;
        }
        case Kind::Int:
            Write(object, field, static_cast<int>(ReadScalar<int32_t>(NumberText::ReadInt32, text, failure)));
            return true;
        case Kind::Long:
            Write(object, field,
                  static_cast<vyr_long>(ReadScalar<int32_t>(NumberText::ReadInt32, text, failure)));
            return true;
        case Kind::UShort: {
            const uint32_t v = ReadScalar<uint32_t>(NumberText::ReadUInt32, text, failure);
            Write(object, field, static_cast<uint16_t>(v & 0xFFFFu));
            return true;
        }
        case Kind::UInt:
            Write(object, field,
                  static_cast<unsigned int>(ReadScalar<uint32_t>(NumberText::ReadUInt32, text, failure)));
            return true;
        case Kind::ULong:
            Write(object, field,
                  static_cast<vyr_ulong>(ReadScalar<uint32_t>(NumberText::ReadUInt32, text, failure)));
            return true;
        case Kind::Int64:
            Write(object, field, ReadScalar<int64_t>(NumberText::ReadInt64, text, failure));
            return true;
        case Kind::UInt64:
            Write(object, field, ReadScalar<uint64_t>(NumberText::ReadUInt64, text, failure));
            return true;
        case Kind::Float:
            Write(object, field, ReadScalar<float>(NumberText::ReadFloat, text, failure));
            return true;
        case Kind::Double:
            Write(object, field, ReadScalar<double>(NumberText::ReadDouble, text, failure));
            return true;
        case Kind::IntList: {
            std::vector<int> list;
            for (const std::string& piece : SplitList(text))
                list.push_back(NumberText::Stoi(piece));
            Write(object, field, list);
            return true;
        }
        case Kind::FloatList: {
            std::vector<float> list;
            for (const std::string& piece : SplitList(text))
                list.push_back(NumberText::Stof(piece));
            Write(object, field, list);
            return true;
        }
        case Kind::StringList:
            Write(object, field, SplitList(text));
            return true;
        case Kind::FloatEntries: {
            FloatEntries list = ParseEntries<float>(text, ReadFloatEntry);
            if (!list.empty())
                Write(object, field, list);
            return true;
        }
        case Kind::UShortEntries: {
            UShortEntries list = ParseEntries<unsigned short>(text, ReadUShortEntry);
            if (!list.empty())
                Write(object, field, list);
            return true;
        }
        case Kind::BoolEntries: {
            BoolEntries list = ParseEntries<bool>(text, ReadBool);
            if (!list.empty())
                Write(object, field, list);
            return true;
        }
        case Kind::Color: {
            VyrColor color;
            VyrColor::TryParse(text, color);  // a text that is no colour stores all zeros
            Write(object, field, color);
            return true;
        }
        case Kind::Uuid: {
            if (text.size() != 36) {
                Fail(failure, ConverterMessages::kUuidTextSize, text);
                return false;
            }
            vyr_uuid id;
            if (id.FromString(text) != kPlatformUuidOk) {
                // The object's identity must not turn into the nil id unnoticed.
                Fail(failure, ConverterMessages::kFailedUuid, text);
                return false;
            }
            Write(object, field, id);
            return true;
        }
        case Kind::Time: {
            vyr_time time;
            // The zero time is written as the empty text; reading it back is
            // no failure.
            if (!text.empty() && !time.FromString(text)) {
                Fail(failure, ConverterMessages::kFailedTime, text);
                return false;
            }
            Write(object, field, time);
            return true;
        }
        case Kind::Enum: {
            int value = 0;
            if (!ReadEnumText(field.GetType(), text, value)) {
                Fail(failure, ConverterMessages::kFailedEnum, text);
                return false;
            }
            const EnumValue stored = value;
            field.SetValue(object, &stored, field.GetType());
            return true;
        }
        case Kind::Reference: {
            const std::string typeName = GetTypeName(TypeKey::Decay(field.GetType()));
            if (typeName.empty())
                return true;
            std::unique_ptr<Pelago2Object> placeholder(Pelago2ObjectFactory::Create(typeName));
            if (!placeholder)
                return true;
            placeholder->SetName(text);
            Pelago2Object* pointer = placeholder.get();
            field.SetValue(object, &pointer, field.GetType());
            placeholder.release();  // the field holds it now; binding it is the caller's business
            return true;
        }
        case Kind::None:
            // A type without a text form is always written as the empty text, so reading that text
            // back stores nothing and is no failure; any other text cannot be read into it.
            return text.empty();
    }
    return false;
}

bool Pelago2Converter::Convert(Pelago2Object* object, const ClassTypeInfo& info, const std::string& fieldName,
                               const std::string& text) {
    return Convert(object, info.GetField(fieldName), text);
}

Pelago2Variant Pelago2Converter::Convert(const Field& field, const std::string& text) {
    switch (Classify(field.GetType())) {
        case Kind::String:
            return Pelago2Variant(text);
        case Kind::Bool:
            return Pelago2Variant(ReadBool(text));
        case Kind::Short: {
            const int32_t v = ReadScalar<int32_t>(NumberText::ReadInt32, text, nullptr);
            return Pelago2Variant(static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)));
        }
        case Kind::Int:
            return Pelago2Variant(
                static_cast<int>(ReadScalar<int32_t>(NumberText::ReadInt32, text, nullptr)));
        case Kind::Long:
            return Pelago2Variant(
                static_cast<vyr_long>(ReadScalar<int32_t>(NumberText::ReadInt32, text, nullptr)));
        case Kind::UShort:
            return Pelago2Variant(
                static_cast<uint16_t>(ReadScalar<uint32_t>(NumberText::ReadUInt32, text, nullptr) & 0xFFFFu));
        case Kind::UInt:
            return Pelago2Variant(
                static_cast<unsigned int>(ReadScalar<uint32_t>(NumberText::ReadUInt32, text, nullptr)));
        case Kind::ULong:
            return Pelago2Variant(
                static_cast<vyr_ulong>(ReadScalar<uint32_t>(NumberText::ReadUInt32, text, nullptr)));
        case Kind::Int64:
            return Pelago2Variant(ReadScalar<int64_t>(NumberText::ReadInt64, text, nullptr));
        case Kind::UInt64:
            return Pelago2Variant(ReadScalar<uint64_t>(NumberText::ReadUInt64, text, nullptr));
        case Kind::Float:
            return Pelago2Variant(ReadScalar<float>(NumberText::ReadFloat, text, nullptr));
        case Kind::Double:
            return Pelago2Variant(ReadScalar<double>(NumberText::ReadDouble, text, nullptr));
        case Kind::IntList: {
            std::vector<int> list;
            for (const std::string& piece : SplitList(text))
                list.push_back(NumberText::Stoi(piece));
            return Pelago2Variant(std::move(list));
        }
        case Kind::FloatList: {
            std::vector<float> list;
            for (const std::string& piece : SplitList(text))
                list.push_back(NumberText::Stof(piece));
            return Pelago2Variant(std::move(list));
        }
        case Kind::StringList:
            return Pelago2Variant(SplitList(text));
        case Kind::FloatEntries: {
            FloatEntries list = ParseEntries<float>(text, ReadFloatEntry);
            return list.empty() ? Pelago2Variant() : Pelago2Variant(std::move(list));
        }
        case Kind::UShortEntries: {
            UShortEntries list = ParseEntries<unsigned short>(text, ReadUShortEntry);
            return list.empty() ? Pelago2Variant() : Pelago2Variant(std::move(list));
        }
        case Kind::BoolEntries: {
            BoolEntries list = ParseEntries<bool>(text, ReadBool);
            return list.empty() ? Pelago2Variant() : Pelago2Variant(std::move(list));
        }
        case Kind::Color: {
            VyrColor color;
            VyrColor::TryParse(text, color);
            return Pelago2Variant(color);
        }
        case Kind::Uuid: {
            if (text.size() != 36) {
                Fail(nullptr, ConverterMessages::kUuidTextSize, text);
                return Pelago2Variant();
            }
            vyr_uuid id;
            if (id.FromString(text) != kPlatformUuidOk) {
                Fail(nullptr, ConverterMessages::kFailedUuid, text);
                return Pelago2Variant();
            }
            return Pelago2Variant(id);
        }
        case Kind::Time: {
            vyr_time time;
            if (!text.empty() && !time.FromString(text)) {
                Fail(nullptr, ConverterMessages::kFailedTime, text);
                return Pelago2Variant();
            }
            return Pelago2Variant(time);
        }
        case Kind::Enum: {
            int value = 0;
            if (!ReadEnumText(field.GetType(), text, value)) {
                Fail(nullptr, ConverterMessages::kFailedEnum, text);
                return Pelago2Variant();
            }
            return Pelago2Variant(value);
        }
        case Kind::Reference:
        case Kind::None:
            break;
    }
    return Pelago2Variant();
}

std::string Pelago2Converter::ToString(const Pelago2Object* object, const Field& field) {
    return ToString(object, field, Classify(field.GetType()));
}

std::string Pelago2Converter::ToString(const Pelago2Object* object, const Field& field, ValueKind kind) {
    switch (kind) {
        case Kind::String:
            return Read<std::string>(object, field);
        case Kind::Bool:
            return Read<bool>(object, field) ? "True" : "False";
        case Kind::Short:
            return NumberText::Decimal(static_cast<int64_t>(Read<int16_t>(object, field)));
        case Kind::Int:
            return NumberText::Decimal(static_cast<int64_t>(Read<int>(object, field)));
        case Kind::Long:
            return NumberText::Decimal(
                static_cast<int64_t>(static_cast<int32_t>(Read<vyr_long>(object, field))));
        case Kind::UShort:
            return NumberText::Decimal(static_cast<uint64_t>(Read<uint16_t>(object, field)));
        case Kind::UInt:
            return NumberText::Decimal(static_cast<uint64_t>(Read<unsigned int>(object, field)));
        case Kind::ULong:
            return NumberText::Decimal(
                static_cast<uint64_t>(static_cast<uint32_t>(Read<vyr_ulong>(object, field))));
        case Kind::Int64:
            return NumberText::Decimal(static_cast<int64_t>(Read<int64_t>(object, field)));
        case Kind::UInt64:
            return NumberText::Decimal(static_cast<uint64_t>(Read<uint64_t>(object, field)));
        case Kind::Float:
            return FormatFloat(Read<float>(object, field));
        case Kind::Double:
            return NumberText::General(Read<double>(object, field), 15);
        case Kind::IntList:
            return Join(Read<std::vector<int>>(object, field),
                        [](int v) { return NumberText::Decimal(static_cast<int64_t>(v)); });
        case Kind::FloatList:
            return Join(Read<std::vector<float>>(object, field), FormatFloat);
        case Kind::StringList:
            return Join(Read<std::vector<std::string>>(object, field),
                        [](const std::string& s) { return s; });
        case Kind::FloatEntries:
            return Pelago2FieldValuesToString(Read<FloatEntries>(object, field));
        case Kind::UShortEntries:
            return Pelago2FieldValuesToString(Read<UShortEntries>(object, field));
        case Kind::BoolEntries:
            return Pelago2FieldValuesToString(Read<BoolEntries>(object, field));
        case Kind::Color:
            return Read<VyrColor>(object, field).ToString();
        case Kind::Uuid:
            return Read<vyr_uuid>(object, field).ToString();
        case Kind::Time:
            return Read<vyr_time>(object, field).ToString();
        case Kind::Enum:
            return EnumText(field.GetType(), Read<EnumValue>(object, field));
        case Kind::Reference: {
            if (!IsClassRegistered(TypeKey::Decay(field.GetType())))
                return std::string();
            const Pelago2Object* target = ReferenceOf(object, field);
            return target == nullptr ? std::string() : target->GetPath();
        }
        case Kind::None:
            break;
    }
    return std::string();
}

std::string Pelago2Converter::ToString(const Pelago2Object* object, const ClassTypeInfo& info,
                                       const std::string& fieldName) {
    return ToString(object, info.GetField(fieldName));
}

std::string Pelago2Converter::DefaultValueToString(const ClassTypeInfo& info, const Field& field) {
    const Pelago2Object* defaults = DefaultObject(info);
    switch (Classify(field.GetType())) {
        case Kind::Color:
        case Kind::Time:
        case Kind::Reference:
            return std::string();
        case Kind::Uuid: {
            vyr_uuid nil;
            nil.CreateNil();
            return nil.ToString();
        }
        default:
            return ToString(defaults, field);
    }
}

std::string Pelago2Converter::DefaultValueToString(const ClassTypeInfo& info, const std::string& fieldName) {
    return DefaultValueToString(info, info.GetField(fieldName));
}

bool Pelago2Converter::IsDefaultValue(const Pelago2Object* object, const ClassTypeInfo& info,
                                      const Field& field) {
    return IsDefaultValue(object, *DefaultObject(info), field, Classify(field.GetType()));
}

bool Pelago2Converter::IsDefaultValue(const Pelago2Object* object, const Pelago2Object& defaults, const Field& field,
                                      ValueKind kind) {
    if (kind == Kind::Uuid || kind == Kind::None)
        return false;
    const void* defaultValue = kind == Kind::Time ? nullptr : field.GetValue(&defaults, field.GetType());
    return IsDefaultValue(field.GetValue(object, field.GetType()), defaultValue, kind);
}

bool Pelago2Converter::IsDefaultValue(const void* value, const void* defaultValue, ValueKind kind) {
    switch (kind) {
        case Kind::String:
            return *static_cast<const std::string*>(value) == *static_cast<const std::string*>(defaultValue);
        case Kind::StringList:
            return *static_cast<const std::vector<std::string>*>(value) == *static_cast<const std::vector<std::string>*>(defaultValue);
        case Kind::Bool:
            return *static_cast<const bool*>(value) == *static_cast<const bool*>(defaultValue);
        case Kind::Short:
            return *static_cast<const int16_t*>(value) == *static_cast<const int16_t*>(defaultValue);
        case Kind::Int:
            return *static_cast<const int*>(value) == *static_cast<const int*>(defaultValue);
        case Kind::Long:
            return *static_cast<const vyr_long*>(value) == *static_cast<const vyr_long*>(defaultValue);
        case Kind::UShort:
            return *static_cast<const uint16_t*>(value) == *static_cast<const uint16_t*>(defaultValue);
        case Kind::UInt:
            return *static_cast<const unsigned int*>(value) == *static_cast<const unsigned int*>(defaultValue);
        case Kind::ULong:
            return *static_cast<const vyr_ulong*>(value) == *static_cast<const vyr_ulong*>(defaultValue);
        case Kind::Int64:
            return *static_cast<const int64_t*>(value) == *static_cast<const int64_t*>(defaultValue);
        case Kind::UInt64:
            return *static_cast<const uint64_t*>(value) == *static_cast<const uint64_t*>(defaultValue);
        case Kind::Float:
            return *static_cast<const float*>(value) == *static_cast<const float*>(defaultValue);
        case Kind::Double:
            return *static_cast<const double*>(value) == *static_cast<const double*>(defaultValue);
        case Kind::IntList:
            return *static_cast<const std::vector<int>*>(value) == *static_cast<const std::vector<int>*>(defaultValue);
        case Kind::FloatList: {
            const auto& a = *static_cast<const std::vector<float>*>(value);
            const auto& b = *static_cast<const std::vector<float>*>(defaultValue);
            if (a.size() != b.size())
                return false;
            for (size_t i = 0; i < a.size(); ++i) {
                if (!FloatEqual(a[i], b[i]))
                    return false;
            }
            return true;
        }
        case Kind::FloatEntries:
            return EntriesEqual(*static_cast<const FloatEntries*>(value), *static_cast<const FloatEntries*>(defaultValue), EntryFloatEqual);
        case Kind::UShortEntries:
            return EntriesEqual(*static_cast<const UShortEntries*>(value), *static_cast<const UShortEntries*>(defaultValue),
                                [](unsigned short a, unsigned short b) { return a == b; });
        case Kind::BoolEntries:
            return EntriesEqual(*static_cast<const BoolEntries*>(value), *static_cast<const BoolEntries*>(defaultValue),
                                [](bool a, bool b) { return a == b; });
        case Kind::Color:
            return *static_cast<const VyrColor*>(value) == *static_cast<const VyrColor*>(defaultValue);
        case Kind::Uuid:
            return false;
        case Kind::Time:
            return static_cast<const vyr_time*>(value)->IsZero();
        case Kind::Enum:
            return *static_cast<const EnumValue*>(value) == *static_cast<const EnumValue*>(defaultValue);
        case Kind::Reference:
            return *static_cast<Pelago2Object* const*>(value) == *static_cast<Pelago2Object* const*>(defaultValue);
        case Kind::None:
            break;
    }
    return false;
}

bool Pelago2Converter::IsDefaultValue(const Pelago2Object* object, const ClassTypeInfo& info,
                                      const std::string& fieldName) {
    return IsDefaultValue(object, info, info.GetField(fieldName));
}

}  // namespace Vyrco::Pelago
