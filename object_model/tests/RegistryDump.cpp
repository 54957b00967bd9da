#include "object_model/tests/RegistryDump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <regex>
#include <vector>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/NumberText.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_framework/values/VyrColor.h"
#include "object_framework/values/VyrTime.h"
#include "object_framework/values/VyrUuid.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwMidiEventAssignAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/attributes/TwTriskGraphTypeAttribute.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

namespace {

using namespace Vyrco::Zqv2::VyrTonweave::TwAttributes;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

// The demangled C++ name with every qualifier dropped ("a::b::C<d::E>" gives "C<E>"), so that moving
// a class into another namespace leaves the dump alone.
std::string UnqualifiedName(const std::type_info& type) {
    static const std::regex qualifier("[A-Za-z_][A-Za-z_0-9]*::");
    return std::regex_replace(DemangledName(type), qualifier, "");
}

// An enumeration's name: unqualified, but kept inside its class when it is declared in a registered
// class (several classes declare their own "PriorityType"), never inside a namespace.
std::string EnumerationName(const TypeKey& key) {
    const std::string full = DemangledName(key.GetType());
    const std::size_t last = full.rfind("::");
    if (last == std::string::npos) {
        return full;
    }
    const std::string scope = full.substr(0, last);
    const std::size_t before = scope.rfind("::");
    const std::string enclosing = before == std::string::npos ? scope : scope.substr(before + 2);
    for (const TypeKey& classKey : GetRegisteredTypeKeys()) {
        if (DemangledName(classKey.GetType()) == scope) {
            return enclosing + "::" + full.substr(last + 2);
        }
    }
    return full.substr(last + 2);
}

// A class by its stored type name when it is registered, otherwise by its C++ name in brackets.
std::string ClassName(const TypeKey& key) {
    if (IsClassRegistered(key)) {
        return GetTypeName(key);
    }
    return "[" + UnqualifiedName(key.GetType()) + "]";
}

std::string ValueTypeName(const TypeKey& key) {
    struct Named {
        const TypeKey& key;
        const char* name;
    };
    const Named fundamentals[] = {
        {TypeKey::Bool(), "bool"},         {TypeKey::Short(), "int16"},       {TypeKey::UShort(), "uint16"},
        {TypeKey::Int(), "int32"},         {TypeKey::UInt(), "uint32"},       {TypeKey::Long(), "long32"},
        {TypeKey::ULong(), "ulong32"},     {TypeKey::Int64(), "int64"},       {TypeKey::UInt64(), "uint64"},
        {TypeKey::Float(), "float"},       {TypeKey::Double(), "double"},     {TypeKey::LongDouble(), "long double"},
        {TypeKey::String(), "string"},     {TypeKey::IntList(), "int32 list"}, {TypeKey::FloatList(), "float list"},
        {TypeKey::StringList(), "string list"}, {TypeKey::Time(), "time"},    {TypeKey::Uuid(), "uuid"},
    };
    for (const Named& named : fundamentals) {
        if (named.key == key) {
            return named.name;
        }
    }
    if (key.IsEnum()) {
        return "enum " + EnumerationName(key);
    }
    if (key.IsPointer()) {
        return "ref " + ClassName(TypeKey::Decay(key));
    }
    return ClassName(key);
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

std::string Quoted(const QString& text) { return Quoted(text.toUtf8().toStdString()); }

std::string Number(int64_t value) { return NumberText::Decimal(value); }
std::string Number(uint64_t value) { return NumberText::Decimal(value); }
std::string Number(int32_t value) { return NumberText::Decimal(static_cast<int64_t>(value)); }
std::string Number(bool value) { return value ? "1" : "0"; }
// Enough digits that every double and float reads back to itself.
std::string Number(double value) { return NumberText::General(value, 17); }
std::string Number(float value) { return NumberText::General(value, 9); }

std::string ClassList(const std::vector<TypeKey>& keys) {
    std::string out = "[";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        out += (i == 0 ? "" : ", ") + ClassName(keys[i]);
    }
    return out + "]";
}

std::string TextList(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out += (i == 0 ? "" : ", ") + Quoted(texts[i]);
    }
    return out + "]";
}

template <class T>
std::string NumberList(const std::vector<T>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += (i == 0 ? "" : ", ") + Number(values[i]);
    }
    return out + "]";
}

std::string LocalizedText(const LocalizeTextAttribute& text) {
    std::string out = "text=" + Quoted(text.GetDefaultText());
    for (const auto& [locale, translated] : text.GetTranslations()) {
        out += " " + locale.toUtf8().toStdString() + "=" + Quoted(translated);
    }
    return out;
}

std::string EditorArguments(const TwFieldEditorAttribute& editor) {
    return "multiEdit=" + Number(editor.IsMultiEdit()) + " numeric=" + Number(editor.HasRange()) +
           " readOnly=" + Number(editor.IsReadOnly()) + " slider=" + Number(editor.HasSlider()) +
           " editType=" + Number(static_cast<int32_t>(editor.GetEditType())) +
           " decimals=" + Number(static_cast<int32_t>(editor.GetDecimals())) +
           " maximum=" + Number(editor.GetMaximum()) + " minimum=" + Number(editor.GetMinimum()) +
           " step=" + Number(editor.GetStep()) + " sliderMaximum=" + Number(editor.GetSliderMaximum()) +
           " sliderMinimum=" + Number(editor.GetSliderMinimum()) + " extra=" + Number(editor.GetFurtherDouble()) +
           " trueText=" + Quoted(editor.GetTrueText()) + " falseText=" + Quoted(editor.GetFalseText());
}

std::string MidiArguments(const TwMidiEventAssignAttribute& midi) {
    std::string out = "first=" + Number(midi.GetFirst()) + " second=" + Number(midi.GetSecond()) +
                      " third=" + Number(midi.GetThird());
    for (const TwMidiEventDescription& event : midi.GetEvents()) {
        out += " event(" + Number(event.number) + ", " + Number(event.status) + ", " + Number(event.data1) +
               ", " + Number(event.data2) + ", mode " + Number(event.mode) + ", " + Number(event.minimum) +
               ".." + Number(event.maximum) + ")";
    }
    return out + " mask=" + Number(midi.GetMask());
}

std::string CreateArguments(const TwCreateAttribute& create) {
    return "child=" + ClassName(create.GetChildClass()) + " " + LocalizedText(create) +
           " reserved1=" + Quoted(create.GetReservedText1()) + " reserved2=" + Quoted(create.GetReservedText2()) +
           " secondText=" + Quoted(create.GetSecondText()) + " parameterKind=" + Number(create.GetParameterKind()) +
           " feature=" + Quoted(create.GetFeatureName()) + " componentMask=" + Number(create.GetComponentMask()) +
           " parents=" + ClassList(create.GetParentClasses()) + " counter=" + Number(create.GetCounter()) +
           " maximumCount=" + Number(create.GetMaximumCount()) + " enabled=" + Number(create.IsEnabled()) +
           " visible=" + Number(create.IsVisible());
}

std::string TriskGraphArguments(const TwTriskGraphTypeAttribute& graph) {
    const VyrColor& colour = graph.GetColour();
    return LocalizedText(graph) + " name=" + Quoted(graph.GetName()) + " group=" + Quoted(graph.GetGroup()) +
           " colour=(" + Number(colour.GetA()) + ", " + Number(colour.GetR()) + ", " + Number(colour.GetG()) + ", " +
           Number(colour.GetB()) + ") maximum=" + Number(graph.GetMaximum()) + " minimum=" +
           Number(graph.GetMinimum()) + " decimals=" + Number(graph.GetDecimals()) + " step=" +
           Number(graph.GetStep()) + " default=" + Number(graph.GetDefault()) + " enabled=" +
           Number(graph.GetEnabled()) + " mask=" + Number(graph.GetMask());
}

// One attribute: its class and every argument it keeps. The most derived classes are asked first.
std::string AttributeText(const Attribute* attribute) {
    const TypeKey& key = attribute->GetTypeKey();
    std::string out = UnqualifiedName(key.GetType()) + " ";
    if (key == TwFieldDisplayAttribute::StaticTypeKey()) {
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(attribute);
        return out + "order=" + Number(display->GetOrder()) + " width=" + Number(display->GetWidth()) +
               " preset=" + Number(display->GetPreset()) + " name=" + Quoted(display->GetDisplayName()) +
               " toolTip=" + Quoted(display->GetToolTip());
    }
    if (key == TwFieldEditorAttribute::StaticTypeKey()) {
        return out + EditorArguments(*static_cast<const TwFieldEditorAttribute*>(attribute));
    }
    if (key == TwCategoryDisplayAttribute::StaticTypeKey()) {
        return out + "category=" + Number(static_cast<const TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    if (key == TwEnumDisplayAttribute::StaticTypeKey()) {
        const auto* display = static_cast<const TwEnumDisplayAttribute*>(attribute);
        return out + "mode=" + Number(display->GetMode()) + " values=" + NumberList(display->GetValues());
    }
    if (key == TwLinkedFieldAttribute::StaticTypeKey()) {
        const auto* link = static_cast<const TwLinkedFieldAttribute*>(attribute);
        return out + "linkKind=" + Number(link->GetLinkKind()) + " flag=" + Number(link->GetFlag()) +
               " referrer=" + ClassName(link->GetReferrerClass()) + " fields=" +
               TextList(link->GetReferrerFields()) + " mode=" + Number(link->GetMode()) +
               " secondFlag=" + Number(link->GetSecondFlag());
    }
    if (key == TwMidiEventAssignAttribute::StaticTypeKey()) {
        return out + MidiArguments(*static_cast<const TwMidiEventAssignAttribute*>(attribute));
    }
    if (key == TwObjectDisplayAttribute::StaticTypeKey()) {
        const auto* display = TwObjectDisplayAttribute::FromAttribute(attribute);
        return out + "order=" + Number(display->GetOrder()) + " second=" + Number(display->GetSecondValue()) +
               " name=" + Quoted(display->GetDisplayName()) + " toolTip=" + Quoted(display->GetToolTip());
    }
    if (key == TwListDisplayAttribute::StaticTypeKey()) {
        return out + "classes=" + ClassList(static_cast<const TwListDisplayAttribute*>(attribute)->GetClasses());
    }
    if (key == TwDragDropAttribute::StaticTypeKey()) {
        return out + "kind=" + Number(static_cast<const TwDragDropAttribute*>(attribute)->GetKind());
    }
    if (const auto* preview = dynamic_cast<const TwPreviewUpdateAttribute*>(attribute)) {
        out += "mode=" + Number(preview->GetMode());
        if (const auto* change = dynamic_cast<const TwPreviewUpdateObjectParameChangeProcessingAttribute*>(preview)) {
            out += " fields=" + TextList(change->GetFieldKeys());
        }
        return out;
    }
    if (key == TwCreateAttribute::StaticTypeKey()) {
        return out + CreateArguments(*static_cast<const TwCreateAttribute*>(attribute));
    }
    if (key == TwTriskGraphTypeAttribute::StaticTypeKey()) {
        return out + TriskGraphArguments(*static_cast<const TwTriskGraphTypeAttribute*>(attribute));
    }
    if (key == LocalizeTextAttribute::StaticTypeKey()) {
        return out + LocalizedText(*static_cast<const LocalizeTextAttribute*>(attribute));
    }
    // A class this dump does not know yet: its arguments would go unchecked, so say so loudly.
    return out + "UNKNOWN ATTRIBUTE CLASS";
}

void AppendAttributes(std::string& out, const std::vector<Attribute*>& attributes, const char* indent) {
    for (const Attribute* attribute : attributes) {
        out += indent;
        out += "attribute " + AttributeText(attribute) + "\n";
    }
}

// The value of the field on the default-value object.
std::string DefaultValueText(const Pelago2Object* object, const Field& field) {
    using Kind = Pelago2Converter::ValueKind;
    if (!field.HasGetter()) {
        return "(no getter)";
    }
    switch (Pelago2Converter::Classify(field.GetType())) {
        case Kind::Float:
            return Number(field.GetValueAs<float>(object));
        case Kind::Double:
            return Number(field.GetValueAs<double>(object));
        case Kind::FloatList:
            return NumberList(field.GetValueAs<std::vector<float>>(object));
        case Kind::IntList:
            return NumberList(field.GetValueAs<std::vector<int>>(object));
        case Kind::StringList:
            return TextList(field.GetValueAs<std::vector<std::string>>(object));
        case Kind::String: {
            // Some objects name themselves after a fresh identifier (the preview cue's name).
            static const std::regex uuidText("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
            const std::string& text = field.GetValueAs<std::string>(object);
            return std::regex_match(text, uuidText) ? "(generated uuid text)" : Quoted(text);
        }
        case Kind::Time:
            // Seconds, not the local-time text, which depends on the time zone.
            return Number(field.GetValueAs<vyr_time>(object).GetSeconds());
        case Kind::Uuid:
            // A default object draws a fresh identifier at every start-up; only nil is a fixed value.
            return field.GetValueAs<vyr_uuid>(object).IsNil() ? "nil" : "(generated)";
        case Kind::Enum: {
            const auto value = *static_cast<const int32_t*>(field.GetValue(object, field.GetType()));
            return Number(value) + " " + Pelago2Converter::ToString(object, field);
        }
        case Kind::Reference: {
            const void* pointer = field.GetValue(object, field.GetType());
            const bool isNull = *static_cast<const void* const*>(pointer) == nullptr;
            return isNull ? "null" : "set " + Quoted(Pelago2Converter::ToString(object, field));
        }
        case Kind::None:
            if (field.GetType() == TypeKeyOf<TypeKey>()) {
                return ClassName(field.GetValueAs<TypeKey>(object));
            }
            return "(no text form)";
        default:
            return Pelago2Converter::ToString(object, field);
    }
}

void AppendField(std::string& out, const Field& field, const Pelago2Object* defaults) {
    out += "  field " + field.GetName() + ": " + ValueTypeName(field.GetType());
    out += field.IsPersistent() ? " stored" : " unstored";
    if (field.IsOmitIfDefault()) {
        out += " omit-default";
    }
    out += field.HasSetter() ? " rw" : " ro";
    out += "\n";
    // Interfaces and the framework's base class have no default-value object.
    if (defaults != nullptr) {
        out += "    default " + DefaultValueText(defaults, field) + "\n";
    }
    AppendAttributes(out, field.GetAttributes(), "    ");
}

void AppendClass(std::string& out, const TypeKey& key) {
    const ClassTypeInfo& info = GetClassTypeInfo(key);
    const MetaInfo& own = info.GetOwn();
    out += "class " + own.GetTypeName() + (own.IsInterface() ? " interface" : "") + "\n";
    out += "  bases " + ClassList(own.GetBases()) + "\n";
    AppendAttributes(out, own.GetAttributes(), "  ");
    std::vector<const Field*> fields;
    for (const auto& [name, field] : own.GetFields()) {
        fields.push_back(&field);
    }
    std::sort(fields.begin(), fields.end(),
              [](const Field* a, const Field* b) { return a->GetName() < b->GetName(); });
    const Pelago2Object* defaults = FindDefaultValueObject(key);
    for (const Field* field : fields) {
        AppendField(out, *field, defaults);
    }
}

void AppendEnumeration(std::string& out, const std::string& name, const EnumTypeInfo& info) {
    out += "enum " + name + "\n";
    for (const auto& [value, member] : info.GetMembers()) {
        out += "  member " + Number(value) + " " + member.name + "\n";
        AppendAttributes(out, member.attributes, "    ");
    }
}

}  // namespace

std::string WriteRegistryDump() {
    std::string out;
    std::vector<TypeKey> classes = GetRegisteredTypeKeys();
    std::sort(classes.begin(), classes.end(),
              [](const TypeKey& a, const TypeKey& b) { return GetTypeName(a) < GetTypeName(b); });
    out += "classes " + Number(static_cast<uint64_t>(classes.size())) + "\n";
    for (const TypeKey& key : classes) {
        AppendClass(out, key);
    }

    std::vector<std::pair<std::string, TypeKey>> enumerations;
    for (const TypeKey& key : EnumTypeInfo::GetRegisteredKeys()) {
        enumerations.emplace_back(EnumerationName(key), key);
    }
    std::sort(enumerations.begin(), enumerations.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    out += "enumerations " + Number(static_cast<uint64_t>(enumerations.size())) + "\n";
    for (const auto& [name, key] : enumerations) {
        AppendEnumeration(out, name, EnumTypeInfo::GetEnumTypeInfo(key));
    }
    return out;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
