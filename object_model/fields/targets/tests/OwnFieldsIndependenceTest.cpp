#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/reflection/MetaInfo.h"
#include "object_framework/values/NumberText.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/registration/tests/MetaFixture.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using Kind = Pelago2Converter::ValueKind;

// The target, settings, sound-program, MIDI, IR reverb, action and label classes whose field tables
// name accessors of their own or of a base again under their own keys.
const char* const kClasses[] = {
    "TwEmTargetConfigBase",
    "TwEmTargetConfigAndroid",
    "TwEmTargetConfigiPhone",
    "TwEmTargetConfigPc",
    "TwEmTargetConfigWebGl",
    "TwEmTargetConfigPs4",
    "TwEmTargetConfigSwitch",
    "TwEmTargetConfigXboxOne",
    "TwEmTargetConfigPublic",
    "TwEmTargetPreviewSettingDefault",
    "TwEmTargetPreviewSettingPc",
    "TwEmTargetPreviewSettingPublic",
    "TwEmToolConfig",
    "TwEmUserSettings",
    "TwEmTrackTransitionPattern",
    "TwEmSoundProgram",
    "TwEmSoundProgramBank",
    "TwEmSoundProgramBankFolder",
    "TwEmSoundInstrumentFolder",
    "TwEmSoundProgramKeyGroup",
    "TwEmCueSynthMIDITrack",
    "TwEmMIDI",
    "TwEmActionMIDICC",
    "TwEmActionMIDIProgramChange",
    "TwEmDspFxIRReverb",
    "TwEmIRReverbItemFolder",
    "TwEmIRReverbItem",
    "TwEmParameterAction",
    "TwEmParameterActionCondition",
    "TwEmStopAction",
};

// Keys whose value is computed from another field of the same object: a change of the key on the
// left shows in these keys too.
const std::map<std::string, std::set<std::string>> kViews = {
    {"BankIndex", {"BankIndexMSB", "BankIndexLSB"}},
};

// Keys whose setter deliberately changes nothing: views of another field.
const std::set<std::string> kIgnoredWrites = {"BankIndexMSB", "BankIndexLSB"};

// A text for the field that differs from `current` and that the field's type accepts; empty where
// the type has no simple text form (references, lists, colours, ids, times).
std::string OtherText(const Reflection::Field& field, const std::string& current) {
    switch (Pelago2Converter::Classify(field.GetType())) {
        case Kind::Bool:
            return current == "True" ? "False" : "True";
        case Kind::Short:
        case Kind::Int:
        case Kind::Long:
        case Kind::Int64:
            return std::to_string(NumberText::Stoll(current) == 7 ? 8 : 7);
        case Kind::UShort:
        case Kind::UInt:
        case Kind::ULong:
        case Kind::UInt64:
            return std::to_string(NumberText::Stoull(current) == 7 ? 8 : 7);
        case Kind::Float:
        case Kind::Double:
            return NumberText::Stod(current) == 0.5 ? "0.25" : "0.5";
        case Kind::String:
            return current + "x";
        case Kind::Enum: {
            const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(field.GetType());
            for (int32_t value : info.GetValues()) {
                if (info.GetName(value) != current) {
                    return info.GetName(value);
                }
            }
            return "";
        }
        default:
            return "";
    }
}

std::map<std::string, std::string> Snapshot(const Pelago2Object* object, const MetaInfo& own) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, field] : own.GetFields()) {
        texts[key] = Pelago2Converter::ToString(object, field);
    }
    return texts;
}

// The field of the same key in the nearest base that describes it; null when none does.
const Reflection::Field* NearestBaseField(const ClassTypeInfo& info, const std::string& key) {
    for (const MetaInfo* base : info.GetBases()) {
        if (const Reflection::Field* field = base->FindOwnField(key)) {
            return field;
        }
    }
    return nullptr;
}

using OwnFieldsIndependenceTest = FullMetaFixture;

// A key bound to another key's accessors, or two keys sharing one stored value by mistake, would
// silently save one setting under two names and lose the other; a key registered again over a base's
// field of that key must still read and write the value the base's field does.
TEST_F(OwnFieldsIndependenceTest, WritingAFieldChangesThatFieldAlone) {
    for (const char* name : kClasses) {
        SCOPED_TRACE(name);
        const std::string typeName = std::string("Vyrco.VyrTonweave.TwCore.") + name;
        ObjectPtr object(Pelago2ObjectFactory::Create(typeName.c_str()));
        ASSERT_NE(object, nullptr);
        const ClassTypeInfo& info = GetClassTypeInfo(FindTypeKeyByName(typeName));
        const MetaInfo& own = info.GetOwn();
        int written = 0;
        for (const auto& [key, field] : own.GetFields()) {
            if (!field.HasSetter() || kIgnoredWrites.count(key) != 0) {
                continue;
            }
            const std::map<std::string, std::string> before = Snapshot(object.get(), own);
            const std::string text = OtherText(field, before.at(key));
            if (text.empty()) {
                continue;
            }
            SCOPED_TRACE(key + " := " + text);
            ASSERT_TRUE(Pelago2Converter::Convert(object.get(), field, text));
            ++written;
            const std::map<std::string, std::string> after = Snapshot(object.get(), own);
            EXPECT_EQ(after.at(key), text);
            // A key the bases describe too must reach the same stored value through their field.
            if (const Reflection::Field* inherited = NearestBaseField(info, key)) {
                EXPECT_EQ(Pelago2Converter::ToString(object.get(), *inherited), text) << "base field";
            }
            const auto views = kViews.find(key);
            for (const auto& [other, value] : before) {
                const bool isView = views != kViews.end() && views->second.count(other) != 0;
                if (other != key && !isView) {
                    EXPECT_EQ(after.at(other), value) << other;
                }
            }
        }
        // Classes without a plain-valued own setter are listed here by mistake.
        EXPECT_GT(written, 0);
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
