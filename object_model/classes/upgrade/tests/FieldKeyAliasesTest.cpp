#include <gtest/gtest.h>

#include <string>

#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrackEvent.h"
#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/upgrade/FieldKeyAliases.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

using namespace Vyrco::Reflection;

namespace {

struct AliasRow {
    const char* name;
    const FieldKeyAliasTable& (*table)();
    TypeKey (*classKey)();
    const char* oldKey;
    bool found;
    const char* currentKey;
};

class FieldKeyAliasTest : public ::testing::TestWithParam<AliasRow> {};

TEST_P(FieldKeyAliasTest, LooksUpTheExactClassThenTheOldKey) {
    const AliasRow& row = GetParam();
    const FieldKeyAliasResult result = FindFieldKeyAlias(row.table(), row.classKey(), row.oldKey);
    EXPECT_EQ(result.found, row.found);
    EXPECT_EQ(result.currentKey, row.currentKey);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldKeyAliasTest,
    ::testing::Values(AliasRow{"DspBusPan", &GetGlobalsFieldKeyAliases, &TwEmDspBus::StaticType, "Pan3dAngle",
                               true, "PanAngle"},
                      AliasRow{"TargetMixer", &GetGlobalsFieldKeyAliases, &TwEmTargetConfigPs4::StaticType,
                               "DefaultDspSetting", true, "DefaultMixer"},
                      AliasRow{"Speaker", &GetGlobalsFieldKeyAliases, &TwEmSpeakerSetting::StaticType,
                               "SpeakerChannelType", true, "SpeakerMapping"},
                      // MacOSX is not among the target configurations with the old key.
                      AliasRow{"MacNotListed", &GetGlobalsFieldKeyAliases,
                               &TwEmTargetConfigMacOSX::StaticType, "DefaultDspSetting", false, ""},
                      AliasRow{"CueCenter", &GetWorkUnitFieldKeyAliases, &TwEmCueSynthCue::StaticType,
                               "Pan3dSendCenter", true, "CenterVolume"},
                      AliasRow{"MidiLfe", &GetWorkUnitFieldKeyAliases, &TwEmCueSynthMIDITrack::StaticType,
                               "Pan3dSendLFE", true, "LFEVolume"},
                      AliasRow{"WaveformRegion", &GetWorkUnitFieldKeyAliases,
                               &TwEmCueSynthWaveform::StaticType, "Pan3dVolume", true, "PanVolume"},
                      AliasRow{"ExternalLink", &GetWorkUnitFieldKeyAliases,
                               &TwEmCueSynthExternalSynthLink::StaticType, "Pan3dDistanceRnd", true,
                               "PanDistanceRnd"},
                      AliasRow{"MidiEvent", &GetWorkUnitFieldKeyAliases,
                               &TwEmCueSynthMIDITrackEvent::StaticType, "Pan3dAngleRnd", true, "PanAngleRnd"},
                      AliasRow{"SubFolderPort", &GetMaterialInfoFieldKeyAliases,
                               &TwEmWaveformSubFolder::StaticType, "OutputProt", true, "OutputPort"},
                      AliasRow{"KeyMissing", &GetWorkUnitFieldKeyAliases, &TwEmCueSynthTrack::StaticType,
                               "PanAngle", false, ""},
                      // Exact classes only: a class derived from the track does not find the track's entries.
                      AliasRow{"DerivedTrack", &GetWorkUnitFieldKeyAliases, &TwEmCueSynthOBATrack::StaticType,
                               "Pan3dAngle", false, ""},
                      AliasRow{"WaveformPort", &GetMaterialInfoFieldKeyAliases, &TwEmWaveform::StaticType,
                               "OutputProt", true, "OutputPort"},
                      AliasRow{"FolderPort", &GetMaterialInfoFieldKeyAliases, &TwEmWaveformFolder::StaticType,
                               "OutputProt", true, "OutputPort"},
                      // The current key is no alias.
                      AliasRow{"CurrentKey", &GetMaterialInfoFieldKeyAliases, &TwEmWaveform::StaticType,
                               "OutputPort", false, ""},
                      AliasRow{"ProjectEmpty", &GetProjectFieldKeyAliases, &TwEmCueSynthCue::StaticType,
                               "Pan3dAngle", false, ""}),
    [](const ::testing::TestParamInfo<AliasRow>& info) { return std::string(info.param.name); });

TEST(FieldKeyAliasesTest, AnyTableLookUpFindsTheGlobalsEntry) {
    const FieldKeyAliasResult result = FindAnyFieldKeyAlias(TwEmDspBus::StaticType(), "Pan3dAngle");
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.currentKey, "PanAngle");
    const FieldKeyAliasResult none = FindAnyFieldKeyAlias(TwEmDspBus::StaticType(), "NoSuchKey");
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.currentKey.empty());
}

TEST(FieldKeyAliasesTest, TablesAreBuiltOnce) {
    EXPECT_EQ(&GetGlobalsFieldKeyAliases(), &GetGlobalsFieldKeyAliases());
    EXPECT_TRUE(GetProjectFieldKeyAliases().empty());
}

}  // namespace
