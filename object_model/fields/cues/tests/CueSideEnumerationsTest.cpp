#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwEnumDisplayAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

// One member as files and views see it: its value, the key written to files, its display text (null:
// none) and whether the lists of choices leave it out.
struct Member {
    int32_t value;
    const char* key;
    const char* text;
    bool hidden = false;
};

struct EnumCase {
    const char* name;
    TypeKey key;
    std::vector<Member> members;
};

std::vector<EnumCase> Cases() {
    return {
        {"SynthType",
         TypeKeyOf<TwEmCueSynth::SynthType>(),
         {{0, "SynthPolyphonic", "Polyphonic"},
          {1, "SynthSequential", "Sequential"},
          {2, "SynthShuffle", "Shuffle"},
          {3, "SynthRandom", "Random"},
          {4, "SynthRandomNoRepeat", "Random No Repeat"},
          {5, "SynthSwitch", "Switch"},
          {6, "ComboSequential", "Combo Sequential"},
          {7, "TrackTransition", "Track Transition by Selector"},
          {8, "MIDI", "MIDI Cue", true},
          {9, "_SynthSymbol", nullptr, true},
          {10, "Waveform", "Waveform Region", true},
          {11, "SoundGenerator", "Sound Generator Region", true},
          {12, "SynthLink", "Cue Link", true},
          {13, "ExternalSynthLink", "External Link Cue", true},
          {14, "Track", "Track", true},
          {15, "ActionTrack", "Action Track", true},
          {16, "PlayerActionTrack", "Player Action Track", true},
          {19, "MusicTransition", nullptr, true},
          {20, "HapticActionTrack", "Quarn Action Track", true},
          {21, "InstrumentPluginTrack", "Instrument Plugin Track", true},
          {22, "MIDITrack", "MIDI Track", true},
          {25, "None", "None", true}}},
        {"PlaybackMode",
         TypeKeyOf<TwEmCueSynth::PlaybackMode>(),
         {{0, "Normal", "Normal"}, {1, "PlayList", "PlayList"}}},
        {"CueSynthPriorityType",
         TypeKeyOf<TwEmCueSynth::PriorityType>(),
         {{0, "LastPriority", "Last Priority"}, {1, "FirstPriority", "First Priority"}}},
        {"VoiceBehaviorMode",
         TypeKeyOf<TwEmCueSynth::VoiceBehaviorMode>(),
         {{0, "Off", "Normal"},
          {1, "VoiceStop", "Voice Stop (at volume 0)"},
          {2, "VoiceVirtual", "Virtual Voice (Stop at vol:0, Playback at current position)"},
          {3, "VoiceVirtualResume", "Virtual Voice Pause (Pause at vol:0, Playback from stop position)"},
          {4, "VoiceVirtualRetrigger", "Virtual Voice Retrigger (Stop at vol:0, Playback from beginning)"}}},
        {"TrackType",
         TypeKeyOf<TwEmCueSynth::TrackType>(),
         {{0, "Always", "Playback Always"},
          {1, "Transition", "Playback transition"},
          {2, "FirstAfterTransition", "Playback on the first transition"}}},
        {"CueSheetPriorityType",
         TypeKeyOf<TwEmCueSheet::PriorityType>(),
         {{0, "LastPriority", "Last Priority"}, {1, "FirstPriority", "First Priority"}}},
        {"InGamePreviewMaxSizeReservationType",
         TypeKeyOf<TwEmCueSheet::InGamePreviewMaxSizeReservationType>(),
         {{0, "Automatic adjustment", "Automatic adjustment"}, {1, "Manual Setting", "Manual Setting"}}},
        {"TargetObjectType",
         TypeKeyOf<TwEmCueSynthActionTrack::TargetObjectType>(),
         {{0, "None", nullptr}, {1, "Cue", "Cue"}, {2, "Track", "Track"}, {3, "Category", "Category"}}},
    };
}

// The keys are what project files hold: a key off by one letter loses the value on reading.
void CheckCueSideEnumerationMembers() {
    for (const EnumCase& row : Cases()) {
        SCOPED_TRACE(row.name);
        const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(row.key);
        std::vector<int32_t> values;
        for (const Member& member : row.members) {
            values.push_back(member.value);
            SCOPED_TRACE(member.key);
            EXPECT_EQ(info.GetName(member.value), member.key);
            EXPECT_EQ(info.GetValue(member.key), member.value);
            const auto* text = static_cast<const LocalizeTextAttribute*>(
                info.GetValueAttribute(member.value, LocalizeTextAttribute::StaticTypeKey()));
            if (member.text == nullptr) {
                EXPECT_EQ(text, nullptr);
            } else {
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(text->GetDefaultTextUtf8(), member.text);
            }
            const auto* display = static_cast<const TwEnumDisplayAttribute*>(
                info.GetValueAttribute(member.value, TwEnumDisplayAttribute::StaticTypeKey()));
            EXPECT_EQ(display != nullptr && display->GetMode() == 0, member.hidden);
        }
        EXPECT_EQ(info.GetValues(), values);
    }
}

// Each check runs on these registrations alone and again after the whole start-up registration, where
// no earlier registration of a class, an enumeration or a field may take their place.
TEST_F(CueFieldMetaFixture, CueSideEnumerationMembers) {
    CheckCueSideEnumerationMembers();
}
TEST_F(CueSideStartUpTest, CueSideEnumerationMembers) {
    CheckCueSideEnumerationMembers();
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
