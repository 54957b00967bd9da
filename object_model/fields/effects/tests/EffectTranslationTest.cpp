#include <gtest/gtest.h>

#include <string>

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

constexpr const char* kContext = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta";

// A field's display name and tool tip as the marking translator returns them: each text goes through
// the context of the class that registers the field; empty texts are not translated.
struct TranslatedFieldCase {
    const char* className;
    const char* key;
    const char* contextClass;  // null: not translated
    const char* displayName;
    const char* toolTip;
};

const TranslatedFieldCase kFields[] = {
    {"TwEmDspFxDelay", "DisplayName", "TwEmDspFxBase", "Effect Name", "Effect Name"},
    {"TwEmDspFxChorus", "ChorusDepth", "TwEmDspFxChorus", "Depth", "Amplitude of LFO (0.00 - 1.00)"},
    {"TwEmDspFxEQ", "Gain2", "TwEmDspFxEQ", "EQ2 Gain", "EQ2 Gain (-48.00 - 48.00 [dB])"},
    {"TwEmDspBus", "Volume", "TwEmDspBus", "Volume", "Volume (0.00-1.00)"},
    {"TwEmDspBusMaster", "IsMute", "TwEmDspBusMaster", "Is Mute", nullptr},
    {"TwEmDspBusLink", "BusSendLevel", "TwEmDspBusLink", "Send Level", "Send Level (0.00 - 1.00)"},
    {"TwEmDspFx32BandEQFilter", "DisplayName", nullptr, "", ""},
    {"TwEmDspFx32BandEQ", "ActiveFilterCount", "TwEmDspFx32BandEQ", "Active Filters",
     "Number of Active Filters (0 - 32)"},
    {"TwEmDspFxFlanger", "FlangerDepth", "TwEmDspFxFlanger", "Depth", "Amplitude of LFO (0.00 - 1.00)"},
};

// Member texts: translated in the context of the registering class, except the fixed texts of the
// reverb presets and module versions (null context).
struct MemberTextCase {
    std::string (*text)(int32_t value);
    int32_t value;
    const char* contextClass;
    const char* source;
};

const MemberTextCase kMembers[] = {
    {&MemberText<TwEmDspFxBase::DspFxBypassType>, 1, "TwEmDspFxBase", "On"},
    {&MemberText<TwEmDspBusLink::enumBusSendType>, 0, "TwEmDspBusLink", "Pre Fader"},
    {&MemberText<TwEmDspFxPhaser::Stages>, 6, "TwEmDspFxPhaser", "6"},
    {&MemberText<TwEmDspFxPitchShifter::PitchShiftMode>, 1, "TwEmDspFxPitchShifter", "Voice"},
    {&MemberText<TwEmDspFxI3DL2Reverb::REVERB_PRESET>, 8, nullptr, "CAVE"},
    {&MemberText<TwEmDspFxI3DL2Reverb::MODULE_VERSION>, 1, nullptr, "Version 1"},
    {&MemberText<TwEmDspFxMultiTapDelay::MODULE_VERSION>, 2, nullptr, "Version 2"},
};

std::string Marked(const char* contextClass, const char* text) {
    if (contextClass == nullptr || text == nullptr || text[0] == '\0') {
        return text == nullptr ? std::string() : std::string(text);
    }
    return std::string(kContext) + contextClass + "|" + text;
}

TEST_F(TranslatedEffectMetaFixture, DisplayTextsAreTranslatedInTheContextOfTheRegisteringClass) {
    for (const TranslatedFieldCase& c : kFields) {
        SCOPED_TRACE(std::string(c.className) + "." + c.key);
        const TypeKey& type = FindTypeKeyByName(std::string("Vyrco.VyrTonweave.TwCore.") + c.className);
        const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
            GetClassTypeInfo(type).GetField(c.key).GetAttribute(
                TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetDisplayName().toStdString(), Marked(c.contextClass, c.displayName));
        EXPECT_EQ(display->GetToolTip().toStdString(),
                  Marked(c.contextClass, c.toolTip == nullptr ? "" : c.toolTip));
    }
}

TEST_F(TranslatedEffectMetaFixture, ClassAndMemberTextsAreTranslatedInTheirClassContext) {
    for (const MemberTextCase& c : kMembers) {
        EXPECT_EQ(c.text(c.value), Marked(c.contextClass, c.source));
    }
    const std::pair<const char*, const char*> classTexts[] = {
        {"TwEmDefaultValuePreset", "Default Value Settings"},
        {"TwEmDspFxBitCrusher", "Bit Crusher"},
        {"TwEmDspFxComp", "Compressor"},
    };
    for (const auto& [className, text] : classTexts) {
        const TypeKey& type = FindTypeKeyByName(std::string("Vyrco.VyrTonweave.TwCore.") + className);
        const auto* attribute = static_cast<const Vyrco::KoggQt::Attributes::LocalizeTextAttribute*>(
            GetClassTypeInfo(type).GetClassAttribute(
                Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey(), false));
        ASSERT_NE(attribute, nullptr) << className;
        EXPECT_EQ(attribute->GetDefaultTextUtf8(), Marked(className, text));
    }
    // The create menu of a bus names the effects in the bus's context.
    const auto* entry = static_cast<const TwAttributes::TwCreateAttribute*>(
        GetClassTypeInfo(FindTypeKeyByName("Vyrco.VyrTonweave.TwCore.TwEmDspBus"))
            .GetClassAttribute(TwAttributes::TwCreateAttribute::StaticTypeKey(), false));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetDefaultTextUtf8(), Marked("TwEmDspBus", "BusSend"));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
