#include "object_framework/testing/Pelago2RoundTrip.h"

#include <algorithm>
#include <memory>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_framework/serialization/Pelago2XmlSerializer.h"
#include "object_framework/values/Pelago2Converter.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Reflection;

namespace {

using Kind = Pelago2Converter::ValueKind;

constexpr const char* kPlaceholderPath = "/RoundTrip/Target";

// A text whose value differs from `current` (the field's text on a fresh
// object), or "" when the field cannot be given one.
std::string OtherText(const Field& field, const std::string& current) {
    auto pick = [&current](const char* a, const char* b) {
        return current == a ? std::string(b) : std::string(a);
    };
    switch (Pelago2Converter::Classify(field.GetType())) {
        case Kind::String:
            return pick("Round trip \"text\" <&> \xE6\x97\xA5", "Other text");
        case Kind::Bool:
            return pick("True", "False");
        case Kind::Short:
        case Kind::Int:
        case Kind::Long:
        case Kind::UShort:
        case Kind::UInt:
        case Kind::ULong:
        case Kind::Int64:
        case Kind::UInt64:
            return pick("7", "8");
        case Kind::Float:
        case Kind::Double:
            return pick("0.25", "0.125");
        case Kind::IntList:
            return pick("1,2,3", "4");
        case Kind::FloatList:
            return pick("0.5,1.5", "2");
        case Kind::StringList:
            return pick("a,b", "c");
        case Kind::FloatEntries:
        case Kind::UShortEntries:
            return pick("\"A\"=1,\"B\"=2", "\"C\"=3");
        case Kind::BoolEntries:
            return pick("\"A\"=True", "\"B\"=False");
        case Kind::Color:
            return pick("1, 2, 3", "4, 5, 6");
        case Kind::Uuid:
            return pick("0123abcd-0000-4000-8000-00000000cafe", "0123abcd-0000-4000-8000-00000000beef");
        case Kind::Time:
            return pick("2019/03/07 9:05:03", "2020/01/02 3:04:05");
        case Kind::Enum: {
            const EnumTypeInfo* info = EnumTypeInfo::FindEnumTypeInfo(field.GetType());
            if (info == nullptr)
                return std::string();
            std::string fallback;
            for (int32_t value : info->GetValues()) {
                const std::string& name = info->GetName(value);
                if (name != current)
                    return name;
                fallback = name;
            }
            return fallback;
        }
        case Kind::Reference:
            return kPlaceholderPath;
        case Kind::None:
            break;
    }
    return std::string();
}

// Placeholders that reference fields hold: parentless objects named by a
// path. Freed here because no relink step runs in the check.
void FreePlaceholders(Pelago2Object* object, const ClassTypeInfo& info) {
    for (const Field* field : info.GetOrderedFields()) {
        if (!field->GetType().IsPointer() || !field->HasGetter())
            continue;
        Pelago2Object* target =
            *static_cast<Pelago2Object* const*>(field->GetValue(object, field->GetType()));
        if (target != nullptr && !target->HasParent() && target->GetName() == kPlaceholderPath) {
            Pelago2Object* none = nullptr;
            if (field->HasSetter())
                field->SetValue(object, &none, field->GetType());
            target->DeleteWithChildren();
        }
    }
}

struct TreeDeleter {
    void operator()(Pelago2Object* object) const {
        if (object != nullptr)
            object->DeleteWithChildren();
    }
};

}  // namespace

std::string Pelago2RoundTripReport::ToString() const {
    std::string text;
    for (const std::string& line : failures) {
        text += line;
        text += '\n';
    }
    return text;
}

Pelago2RoundTripReport Pelago2RoundTripClass(const TypeKey& key, const Pelago2RoundTripOptions& options) {
    Pelago2RoundTripReport report;
    const std::string typeName = GetTypeName(key);
    auto fail = [&report, &typeName](const std::string& what) {
        report.failures.push_back(typeName + ": " + what);
    };
    std::unique_ptr<Pelago2Object, TreeDeleter> source(Pelago2ObjectFactory::Create(typeName));
    if (!source) {
        fail("the type factory cannot create it");
        return report;
    }
    const ClassTypeInfo* info = nullptr;
    try {
        info = &GetClassTypeInfo(source->GetTypeKey());
    } catch (const char* text) {
        fail(std::string("class look-up failed: ") + text);
        return report;
    }
    source->SetName("RoundTrip");

    std::vector<const Field*> checked;
    for (const Field* field : info->GetOrderedFields()) {
        if (!field->IsPersistent() || !field->HasSetter() || field->GetName() == "PelagoName")
            continue;
        std::string text;
        try {
            auto specific = options.fieldTexts.find(typeName + "." + field->GetName());
            auto general = options.fieldTexts.find(field->GetName());
            if (specific != options.fieldTexts.end()) {
                text = specific->second;
            } else if (general != options.fieldTexts.end()) {
                text = general->second;
            } else {
                text = OtherText(*field, Pelago2Converter::ToString(source.get(), *field));
            }
            if (!text.empty()) {
                std::string failure;
                if (!Pelago2Converter::Convert(source.get(), *field, text, &failure) || !failure.empty()) {
                    fail("field " + field->GetName() + " cannot be set from \"" + text + "\": " + failure);
                }
            }
            checked.push_back(field);
        } catch (const char* thrown) {
            fail("field " + field->GetName() + " threw " + thrown);
        } catch (const std::exception& e) {
            fail("field " + field->GetName() + " threw " + e.what());
        }
    }

    auto collect = [&fail](const char* stage) {
        return [&fail, stage](const Pelago2ErrorType&, const std::string& message, bool&) {
            fail(std::string(stage) + " reported: " + message);
        };
    };
    std::string first;
    std::string second;
    {
        auto* writer = new Pelago2XmlSerializer(nullptr);
        writer->SetErrorHandler(collect("writing"));
        if (!writer->WriteToString(first, source.get()))
            fail("writing failed");
        writer->Release();
    }
    Pelago2XmlDeSerializer reader(nullptr);
    reader.SetErrorHandler(collect("reading"));
    std::unique_ptr<Pelago2Object, TreeDeleter> root(first.empty() ? nullptr : reader.LoadFromMemory(first));
    Pelago2Object* copy = nullptr;
    if (root && root->GetFirstChild() != nullptr)
        copy = root->GetFirstChild()->GetFirstChild();
    if (copy == nullptr) {
        fail("reading gave no object");
    } else if (copy->GetTypeKey() != source->GetTypeKey()) {
        fail(std::string("read back as ") + copy->GetTypeName());
    } else {
        if (copy->GetName() != source->GetName())
            fail("name read back as \"" + copy->GetName() + "\"");
        for (const Field* field : checked) {
            try {
                const std::string want = Pelago2Converter::ToString(source.get(), *field);
                const std::string got = Pelago2Converter::ToString(copy, *field);
                if (want != got)
                    fail("field " + field->GetName() + " wrote \"" + want + "\", read \"" + got + "\"");
                ++report.fieldsChecked;
            } catch (const char* thrown) {
                fail("field " + field->GetName() + " threw " + thrown);
            }
        }
        auto* writer = new Pelago2XmlSerializer(nullptr);
        writer->SetErrorHandler(collect("writing again"));
        if (!writer->WriteToString(second, copy) || second != first)
            fail("writing the read object gave other bytes");
        writer->Release();
        FreePlaceholders(copy, *info);
    }
    FreePlaceholders(source.get(), *info);
    ++report.classesChecked;
    return report;
}

Pelago2RoundTripReport Pelago2RoundTripAllClasses(const Pelago2RoundTripOptions& options) {
    std::vector<std::pair<std::string, TypeKey>> classes;
    Pelago2RoundTripReport all;
    for (const TypeKey& key : GetRegisteredTypeKeys()) {
        if (IsInterfaceType(key))
            continue;
        std::string name;
        try {
            name = GetTypeName(key);
        } catch (const char* message) {
            // The class's information cannot be built (a base it lists is not registered): a failure
            // of that class, not of the whole walk.
            all.failures.push_back(std::string(key.GetDebugName()) + ": " + message);
            continue;
        }
        if (name.empty())
            continue;
        if (std::find(options.skippedTypeNames.begin(), options.skippedTypeNames.end(), name) !=
            options.skippedTypeNames.end()) {
            continue;
        }
        classes.emplace_back(std::move(name), key);
    }
    std::erase_if(classes, [&all](const auto& entry) {
        if (Pelago2ObjectFactory::IsRegistered(entry.first.c_str()))
            return false;
        all.notCreatable.push_back(entry.first);
        return true;
    });
    std::sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::sort(all.notCreatable.begin(), all.notCreatable.end());
    for (const auto& entry : classes) {
        Pelago2RoundTripReport one = Pelago2RoundTripClass(entry.second, options);
        all.failures.insert(all.failures.end(), one.failures.begin(), one.failures.end());
        all.classesChecked += one.classesChecked;
        all.fieldsChecked += one.fieldsChecked;
    }
    return all;
}

}  // namespace Vyrco::Pelago
