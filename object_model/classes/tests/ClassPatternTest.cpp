// Every object class follows one pattern: factory, stored type name, exact type key, class
// predicates, and clones that keep the source's id and values. One table row per class.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_model/classes/actions/TwEmActionSetGlobalReferenceLabel.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/categories/TwEmCategoryGroup.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthLinkBase.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusMaster.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/events/TwEmEventOn.h"
#include "object_model/classes/folders/TwEmLanguageSettingFolder.h"
#include "object_model/classes/folders/TwEmOutputPortFolder.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/settings/TwEmTnwvUserPelago.h"
#include "object_model/classes/settings/TwEmTnwvUserPelagoGroup.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/tests/ClassIdentityCheck.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"
#include "object_model/classes/tracks/TwEmCueSynthInstrumentPluginTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/trisk/TwEmPluginAutomationGraph.h"
#include "object_model/classes/voices/TwEmVoiceParam.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"

using namespace Vyrco::Pelago;

namespace {

template <class T>
ClassIdentityRow Row(const char* className, const char* baseName, bool d, bool m, bool c, bool r) {
    return MakeClassIdentityRow<T>(className, baseName, d, m, c, r);
}

class ClassPatternTest : public ::testing::TestWithParam<ClassIdentityRow> {};

TEST_P(ClassPatternTest, FactoryTypeIdentityPredicatesAndClone) {
    CheckClassIdentity(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ClassPatternTest,
    ::testing::Values(
        Row<TwEmActionSetSelectorLabel>("TwEmActionSetSelectorLabel", "SetSelectorLabel", true, false, true,
                                        true),
        Row<TwEmBlock>("TwEmBlock", "Block", true, false, true, true),
        Row<TwEmCategory>("TwEmCategory", "Category", true, true, true, true),
        Row<TwEmCategoryFolder>("TwEmCategoryFolder", "Categories", false, false, false, false),
        Row<TwEmDspBus>("TwEmDspBus", "DspBus", true, false, true, true),
        Row<TwEmDspBusMaster>("TwEmDspBusMaster", "MasterOut", false, false, true, false),
        Row<TwEmEventOn>("TwEmEventOn", "SequenceStartMarker", true, true, true, true),
        Row<TwEmLanguageSettingFolder>("TwEmLanguageSettingFolder", "LanguageSettings", false, true, false,
                                       false),
        Row<TwEmOutputPortFolder>("TwEmOutputPortFolder", "OutputPorts", false, false, false, false),
        Row<TwEmOutputPort>("TwEmOutputPort", "OutputPort", true, true, true, true),
        Row<TwEmGlobalFolder>("TwEmGlobalFolder", "GlobalSettings", false, false, false, false),
        Row<TwEmMaterialInfoFile>("TwEmMaterialInfoFile", "MaterialInfoFile", false, false, false, false),
        Row<TwEmProjectV2>("TwEmProjectV2", "ProjectV2", false, false, false, false),
        Row<TwEmWorkUnit>("TwEmWorkUnit", "WorkUnit", false, false, false, false),
        Row<TwEmWorkUnitFolder>("TwEmWorkUnitFolder", "WorkUnits", false, false, false, false),
        Row<TwEmCueSynthTrack>("TwEmCueSynthTrack", "Track", true, true, true, true),
        Row<TwEmCueSynthInstrumentPluginTrack>("TwEmCueSynthInstrumentPluginTrack", "InstrumentPluginTrack",
                                               true, true, true, true),
        Row<TwEmCueSynthActionTrackBase>("TwEmCueSynthActionTrackBase", "CueSynthActionTrackBase", true, true,
                                         true, true),
        Row<TwEmCueSynthLinkBase>("TwEmCueSynthLinkBase", "CueSynthLinkBase", true, true, true, true),
        Row<TwEmCueSynthSubSynth>("TwEmCueSynthSubSynth", "SubSequence", true, true, true, true),
        Row<TwEmUserSettings>("TwEmUserSettings", "UserSettings", false, false, false, false),
        Row<TwEmCueSynthActionTrack>("TwEmCueSynthActionTrack", "ActionTrack", true, true, true, true),
        Row<TwEmSelector>("TwEmSelector", "Selector", true, true, true, true),
        Row<TwEmCueSynthSelectorActionTrack>("TwEmCueSynthSelectorActionTrack", "SelectorActionTrack", true,
                                             true, true, true),
        Row<TwEmPluginAutomationGraph>("TwEmPluginAutomationGraph", "PluginAutomationGraph", true, false,
                                       false, false),
        Row<TwEmWaveform>("TwEmWaveform", "Material", true, true, false, true),
        Row<TwEmCueSynthExternalSynthLink>("TwEmCueSynthExternalSynthLink", "ExternalCueLink", true, true,
                                           true, true),
        Row<TwEmBase>("TwEmBase", "Base", false, false, false, false),
        Row<TwEmVoiceParam>("TwEmVoiceParam", "VoiceParam", false, false, false, false),
        Row<TwEmTnwvUserPelago>("TwEmTnwvUserPelago", "TnwvUserPelago", false, false, false, false),
        Row<TwEmTnwvUserPelagoGroup>("TwEmTnwvUserPelagoGroup", "TnwvUserPelagoGroup", true, false, false,
                                     false),
        Row<TwEmLanguageSetting>("TwEmLanguageSetting", "LanguageSetting", true, true, true, true),
        Row<TwEmDucko>("TwEmDucko", "DUCKO", true, true, true, true),
        Row<TwEmCategoryGroup>("TwEmCategoryGroup", "CategoryGroup", true, true, true, true)),
    ClassIdentityRowName);

}  // namespace

namespace {

// The global-label action's stored type name differs from its class name, so it has its own check.
TEST(ClassPatternTest, GlobalReferenceLabelActionPattern) {
    std::unique_ptr<Pelago2Object> object(TwEmActionSetGlobalReferenceLabel::Create());
    EXPECT_STREQ(object->GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel");
    EXPECT_STREQ(TwEmActionSetGlobalReferenceLabel::StaticBaseName(), "SetGlobalLabel");
    EXPECT_EQ(object->GetTypeKey(), TwEmActionSetGlobalReferenceLabel::StaticType());
    auto* action = static_cast<TwEmActionSetGlobalReferenceLabel*>(object.get());
    std::unique_ptr<Pelago2Object> clone(action->CreateCopy());
    EXPECT_TRUE(static_cast<TwEmBase*>(clone.get())->GetEmUniqId() == action->GetEmUniqId());
    TwEmActionSetSelectorLabel other;
    EXPECT_FALSE(action->CopyValuesFrom(&other));
    EXPECT_FALSE(other.CopyValuesFrom(action));
}

}  // namespace
