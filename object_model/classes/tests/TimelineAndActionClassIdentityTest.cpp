// Identity of the timeline, action, parameter, TRISK-graph, bookmark and sound-program classes:
// stored type name, exact type key, class predicates, clones and value copies that keep the source's
// id and values and refuse any other exact class (a base or a derived class included).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/classes/actions/TwEmActionQuarnBase.h"
#include "object_model/classes/actions/TwEmActionQuarnEffects.h"
#include "object_model/classes/actions/TwEmMidiActions.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/beatsync/TwEmSyncParam.h"
#include "object_model/classes/bookmarks/TwEmBookMark.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/generators/TwEmCueSynthSoundGenerator.h"
#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/classes/generators/TwEmOscillator.h"
#include "object_model/classes/midi/TwEmInstrumentNoteEvent.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/soundprograms/TwEmSoundProgram.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramFolders.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrackEvent.h"
#include "object_model/classes/tracks/TwEmCueSynthQuarnActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"
#include "object_model/classes/trisk/TwEmBusMapTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformTrimmer.h"

namespace {

struct IdentityRow {
    const char* storedTypeName;
    Pelago2Object* (*create)();
    TypeKey (*staticType)();
    const char* (*staticTypeName)();
    // A class the row's class must refuse in CopyValuesFrom (its base, a sibling or a derived class).
    Pelago2Object* (*createOther)();
    bool canDelete, canMove, canCopy, canRename;
};

template <class T, class Other>
IdentityRow Row(const char* storedName, bool d, bool m, bool c, bool r) {
    return IdentityRow{storedName, &T::Create, &T::StaticType, &T::StaticTypeName, &Other::Create, d, m,
                       c,          r};
}

std::string NameOf(const char* stored) {
    std::string name(stored);
    return name.substr(name.rfind('.') + 1);
}

class TimelineAndActionClassIdentityTest : public ::testing::TestWithParam<IdentityRow> {};

TEST_P(TimelineAndActionClassIdentityTest, IdentityPredicatesCloneAndExactValueCopy) {
    const IdentityRow& row = GetParam();
    std::unique_ptr<Pelago2Object> object(row.create());
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetTypeName(), row.storedTypeName);
    EXPECT_STREQ(row.staticTypeName(), row.storedTypeName);
    EXPECT_EQ(object->GetTypeKey(), row.staticType());

    auto* em = dynamic_cast<TwEmBase*>(object.get());
    ASSERT_NE(em, nullptr);
    EXPECT_EQ(em->CanDelete(), row.canDelete);
    EXPECT_EQ(em->CanMove(), row.canMove);
    EXPECT_EQ(em->CanCopy(), row.canCopy);
    EXPECT_EQ(em->CanRename(), row.canRename);

    TwEmBase parent;
    ASSERT_TRUE(Pelago2Object::AppendChildLink(&parent, object.release()));
    em->SetName("Named");
    em->SetComment("comment");
    std::unique_ptr<Pelago2Object> clone(em->CreateCopy());
    auto* copy = dynamic_cast<TwEmBase*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTypeKey(), row.staticType());
    EXPECT_TRUE(copy->GetEmUniqId() == em->GetEmUniqId());
    EXPECT_EQ(copy->GetName(), "Named");
    EXPECT_EQ(copy->GetParent(), nullptr);

    std::unique_ptr<Pelago2Object> fresh(row.create());
    auto* target = dynamic_cast<TwEmBase*>(fresh.get());
    EXPECT_FALSE(target->GetEmUniqId() == em->GetEmUniqId());
    EXPECT_TRUE(target->CopyValuesFrom(em));
    EXPECT_TRUE(target->GetEmUniqId() == em->GetEmUniqId());
    EXPECT_EQ(target->GetComment(), "comment");
    EXPECT_EQ(target->GetParent(), nullptr);
    EXPECT_FALSE(target->CopyValuesFrom(nullptr));

    std::unique_ptr<Pelago2Object> other(row.createOther());
    ASSERT_NE(other->GetTypeKey(), row.staticType());
    auto* otherEm = dynamic_cast<TwEmBase*>(other.get());
    ASSERT_NE(otherEm, nullptr);
    otherEm->SetComment("other");
    EXPECT_FALSE(target->CopyValuesFrom(other.get()));
    EXPECT_FALSE(other->CopyValuesFrom(target));
    EXPECT_EQ(target->GetComment(), "comment");
    EXPECT_EQ(otherEm->GetComment(), "other");
}

#define STORED(name) "Vyrco.VyrTonweave.TwCore." #name

INSTANTIATE_TEST_SUITE_P(
    Classes, TimelineAndActionClassIdentityTest,
    ::testing::Values(
        Row<TwEmEventBase, TwEmBase>(STORED(TwEmEventBase), true, true, true, true),
        Row<TwEmActionBase, TwEmPlayerActionBase>(STORED(TwEmActionBase), true, false, true, true),
        Row<TwEmPlayerActionBase, TwEmActionPlayerFader>(STORED(TwEmPlayerActionBase), true, false, true,
                                                         true),
        Row<TwEmActionMute, TwEmActionBase>(STORED(TwEmActionMute), true, false, true, true),
        Row<TwEmActionPause, TwEmActionStop>(STORED(TwEmActionPause), true, false, true, true),
        Row<TwEmActionStop, TwEmActionPause>(STORED(TwEmActionStop), true, false, true, true),
        Row<TwEmActionResume, TwEmActionPause>(STORED(TwEmActionResume), true, false, true, true),
        Row<TwEmActionPlayerFader, TwEmPlayerActionBase>(STORED(TwEmActionPlayerFader), true, false, true,
                                                         true),
        Row<TwEmActionQuarnBase, TwEmActionQuarnStop>(STORED(TwEmActionQuarnBase), true, false, true, true),
        Row<TwEmActionQuarnStop, TwEmActionQuarnBase>(STORED(TwEmActionQuarnStop), true, false, true, true),
        Row<TwEmActionMIDICC, TwEmActionMIDIProgramChange>(STORED(TwEmActionMIDICC), true, false, true, true),
        Row<TwEmActionMIDIProgramChange, TwEmActionMIDICC>(STORED(TwEmActionMIDIProgramChange), true, false,
                                                           true, true),
        Row<TwEmActionAutomationStart, TwEmActionBase>(STORED(TwEmActionAutomationStart), true, false, true,
                                                       true),
        Row<TwEmActionMixerBase, TwEmActionSelectorBase>(STORED(TwEmActionMixerBase), true, false, true,
                                                         true),
        Row<TwEmActionSelectorBase, TwEmActionMixerBase>(STORED(TwEmActionSelectorBase), true, false, true,
                                                         true),
        Row<TwEmCueSynthWaveformParameterBase, TwEmCueSynthWaveformFade>(
            STORED(TwEmCueSynthWaveformParameterBase), true, false, false, false),
        Row<TwEmCueSynthWaveformFade, TwEmCueSynthWaveformTrimmer>(STORED(TwEmCueSynthWaveformFade), true,
                                                                   false, false, false),
        Row<TwEmCueSynthWaveformTrimmer, TwEmCueSynthWaveformFade>(STORED(TwEmCueSynthWaveformTrimmer), true,
                                                                   false, false, false),
        Row<TwEmOscillator, TwEmBase>(STORED(TwEmOscillator), false, false, false, false),
        Row<TwEmSyncParam, TwEmBeatSyncParam>(STORED(TwEmSyncParam), false, false, false, false),
        Row<TwEmBeatSyncParam, TwEmSyncParam>(STORED(TwEmBeatSyncParam), true, false, true, true),
        Row<TwEmBeatSync, TwEmBeatSyncLabel>(STORED(TwEmBeatSyncTrack), true, false, true, true),
        Row<TwEmBeatSyncLabel, TwEmBeatSync>(STORED(TwEmBeatSyncLabel), true, false, true, true),
        Row<TwEmSwitchVariable, TwEmGameVariable>(STORED(TwEmSwitchVariable), false, false, false, false),
        Row<TwEmGameVariable, TwEmSwitchVariable>(STORED(TwEmGameVariable), true, true, true, true),
        Row<TwEmSelectorLabel, TwEmBeatSyncLabel>(STORED(TwEmSelectorLabel), true, true, true, true),
        Row<TwEmTrackTransitionPattern, TwEmBase>(STORED(TwEmTrackTransitionPattern), true, false, false,
                                                  false),
        Row<TwEmParamPallet, TwEmParamBase>(STORED(TwEmParamPallet), true, false, true, true),
        Row<TwEmParamBase, TwEmParam>(STORED(TwEmParamBase), true, false, false, true),
        Row<TwEmParam, TwEmParamBase>(STORED(TwEmParam), true, false, false, false),
        Row<TwEmParamPlayerFader, TwEmParam>(STORED(TwEmParamPlayerFader), true, false, false, true),
        Row<TwEmParamOutputOskelRackNum, TwEmParam>(STORED(TwEmParamOutputOskelRackNum), true, false, false,
                                                    true),
        Row<TwEmParamSoundRendererBase, TwEmParamSoundRenderer>(STORED(TwEmParamSoundRendererBase), true,
                                                                false, false, true),
        Row<TwEmParamSoundRenderer, TwEmParamNativeSoundRenderer>(STORED(TwEmParamSoundRenderer), true, false,
                                                                  false, true),
        Row<TwEmParamNativeSoundRenderer, TwEmParamSoundRenderer>(STORED(TwEmParamNativeSoundRenderer), true,
                                                                  false, false, true),
        Row<TwEmTriskGraph, TwEmBase>(STORED(TwEmTriskGraph), true, false, true, false),
        Row<TwEmBusMapTriskGraph, TwEmBusMap>(STORED(TwEmBusMapTriskGraph), false, false, false, false),
        Row<TwEmBookMark, TwEmBookMarkFolder>(STORED(TwEmBookMark), true, false, false, false),
        Row<TwEmBookMarkFolder, TwEmBookMark>(STORED(TwEmBookMarkFolder), false, false, false, false),
        Row<TwEmInstrumentNoteEvent, TwEmBase>(STORED(TwEmInstrumentNoteEvent), true, false, true, true),
        Row<TwEmSoundProgram, TwEmBase>(STORED(TwEmSoundProgram), true, true, true, true),
        Row<TwEmActionQuarnEffect, TwEmActionHapticTsEffect>(STORED(TwEmActionQuarnEffect), true, false, true,
                                                             true),
        Row<TwEmActionHapticTsEffect, TwEmActionQuarnEffect>(STORED(TwEmActionHapticTsEffect), true, false,
                                                             true, true),
        Row<TwEmCueSynthMIDITrackEvent, TwEmCueSynth>(STORED(TwEmCueSynthMIDITrackEvent), true, true, true,
                                                      true),
        Row<TwEmMaterialSoundGenerator, TwEmMaterial>(STORED(TwEmMaterialSoundGenerator), true, false, true,
                                                      true),
        Row<TwEmTriskPoint, TwEmTriskGraph>(STORED(TwEmTriskPoint), true, false, false, false),
        Row<TwEmSoundProgramBankFolder, TwEmSoundProgramFolder>(STORED(TwEmSoundProgramBankFolder), true,
                                                                false, true, true),
        Row<TwEmSoundProgramFolder, TwEmSoundProgramBankFolder>(STORED(TwEmSoundProgramFolder), true, true,
                                                                true, true),
        Row<TwEmCueSynthQuarnActionTrack, TwEmCueSynthActionTrackBase>(STORED(TwEmCueSynthQuarnActionTrack),
                                                                       true, true, true, true),
        Row<TwEmCueSynthLink, TwEmCueSynthLinkBase>(STORED(TwEmCueSynthLink), true, true, true, true),
        Row<TwEmCueSynthMIDITrack, TwEmCueSynthTrack>(STORED(TwEmCueSynthMIDITrack), true, true, true, true),
        Row<TwEmCueSynthAmbisonicsTrack, TwEmCueSynthOBATrack>(STORED(TwEmCueSynthAmbisonicsTrack), true,
                                                               false, true, false),
        Row<TwEmCueSynthOBATrack, TwEmCueSynthAmbisonicsTrack>(STORED(TwEmCueSynthOBATrack), true, false,
                                                               true, false),
        Row<TwEmCueSynthSoundGenerator, TwEmCueSynth>(STORED(TwEmCueSynthSoundGenerator), true, true, true,
                                                      true)),
    [](const ::testing::TestParamInfo<IdentityRow>& info) { return NameOf(info.param.storedTypeName); });

}  // namespace
