#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"

// Expected rows that several cue-synth kinds (cue, track, waveform and sound-generator regions, links,
// sub-sequence) register alike, so that each kind's table names its own rows and the groups it shares.
// A null tool tip is one told in words that the kind's own test checks.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// The groups one after the other, as one table.
inline std::vector<ExpectedField> JoinRows(std::initializer_list<std::span<const ExpectedField>> groups) {
    std::vector<ExpectedField> rows;
    for (std::span<const ExpectedField> group : groups) {
        rows.insert(rows.end(), group.begin(), group.end());
    }
    return rows;
}

// One change of an object of class T away from its default, and whether the file then holds the key.
template <class T>
struct WriteCase {
    const char* key;
    std::function<void(T&)> change;
    bool written;
};

// For each case, on a new object of the class stored under typeName: the key is not written; the
// change must leave the default object's value where the field can be set (a case proves nothing
// otherwise); afterwards the key is written exactly when the case says so.
template <class T>
void ExpectWritesAfterChanges(const char* typeName, std::span<const WriteCase<T>> cases) {
    for (const WriteCase<T>& row : cases) {
        SCOPED_TRACE(std::string(typeName) + " " + row.key);
        auto object = CreateByName(typeName);
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(WritesKey(WriteXml(object.get()), row.key));
        row.change(dynamic_cast<T&>(*object));
        const Reflection::ClassTypeInfo& info = Reflection::GetClassTypeInfo(object->GetTypeKey());
        const Reflection::Field& field = info.GetField(row.key);
        if (field.HasSetter()) {  // a read-only field may keep reporting its own value whatever was set
            EXPECT_FALSE(Pelago::Pelago2Converter::IsDefaultValue(object.get(), info, field));
        }
        const std::string xml = WriteXml(object.get());
        EXPECT_EQ(WritesKey(xml, row.key), row.written) << xml;
    }
}

// Unstored, with preset 0 and empty texts: the playback ratio, mute flag, categories, track type and
// build language of a timeline item.
inline constexpr ExpectedField kUnshownItemRows[] = {
    {"PlaybackRatio", false, true, true, -1, 127, 72, 0},
    {"MuteFlag", false, true, true, -1, 1000, 40, 0},
    {"CategoryObjects", false, true, true, -1, 102, 120, 0},
    {"TrackType", false, true, true, -1, 1120, 120, 0},
    {"LanguageName", false, true, true, -1, 104, 120, 0},
};

// Unstored and unshown: the random weight, the switch variable and range, the default selector label.
inline constexpr ExpectedField kUnshownSwitchRows[] = {
    {"RandomWeight", false, true, true, -1, 1100, 70, 0},
    {"SwitchVariable", false, true, true, -1, 1101, 70, 0},
    {"SwitchRange", false, true, true, -1, 1102, 80, 0},
    {"DefaultSelectorLabel", false, true, true, -1, 1104, 70, 0},
};

// Unstored and unshown: the voice priority, its type and the voice-limit group.
inline constexpr ExpectedField kUnshownVoicePriorityRows[] = {
    {"VoicePriority", false, true, true, -1, 24, 120, 0},
    {"VoicePriorityType", false, true, true, -1, 27, 140, 0},
    {"VoiceLimitGroup", false, true, true, -1, 28, 110, 0},
};

// The combo settings, unstored and without attributes.
inline constexpr ExpectedField kUnkeptComboRows[] = {
    {"ComboInterval", false, true, true},
    {"ComboLoopBack", false, true, true},
};

// The combo settings as a cue or a sub-sequence stores and shows them.
inline constexpr ExpectedField kShownComboRows[] = {
    {"ComboInterval", true, true, true, 42, 1110, 70, 83, "Combo Interval", nullptr},
    {"ComboLoopBack", true, true, true, 42, 1111, 90, 59, "Combo Loop Back", nullptr},
};

inline constexpr ExpectedField kNoRepeatCountRow[] = {
    {"RandomNoRepeatingCount", true, true, true, 42, 1312, 120, 58,
     "Exclude recent tracks from random play count.", nullptr},
};

// Unstored: the playback mode and the external-player switch (preset 0), the scope (no attribute), and
// the shortest interval between two playbacks.
inline constexpr ExpectedField kUnshownPlaybackModeRows[] = {
    {"PlaybackMode", false, true, true, -1, 109, 121, 0},
    {"IgnoreVeskExPlayer", false, true, true, -1, 110, 121, 0},
    {"ScopeType", false, true, true},
};
inline constexpr ExpectedField kProhibitionTimeRow[] = {
    {"MultiplePlaybackProhibitionTime", false, true, true, -1, 1051, 100, 0},
};

// The biquad and band-pass values of a kind without a filter: unstored, no attribute, the frequency
// read-only.
inline constexpr ExpectedField kUnkeptFilterRows[] = {
    {"BiquadType", false, true, true},   {"BiquadCof", false, true, true},
    {"BiquadFreq", false, false, false}, {"BiquadCofRnd", false, true, true},
    {"BiquadQ", false, true, true},      {"BiquadQRnd", false, true, true},
    {"BiquadGain", false, true, true},   {"BandPassHi", false, true, true},
    {"BandPassLow", false, true, true},
};

// The filter of a track or a waveform region, stored and shown under Filter.
inline constexpr ExpectedField kShownFilterRows[] = {
    {"BiquadEnableFlag", false, false, false},
    {"BiquadType", true, true, true, 29, 1601, 130, 15, "Biquad Filter Type", "Type of Biquad filter"},
    {"BiquadCof", true, true, true, 29, 1602, 90, 35, "Biquad Cutoff",
     "Cutoff frequency of Biquad filter (0.00 - 1.00)"},
    {"BiquadFreq", false, false, false, 29, 1603, 130, 99, "Biquad Cutoff Frequency",
     "Cutoff frequency of the Biquad filter (24 - 24000 [Hz])"},
    {"BiquadCofRnd", true, true, true, 29, 1604, 140, 35, "Biquad Cutoff Random Range",
     "Cutoff frequency of Biquad filter (Random Range) (0.00 - 1.00)"},
    {"BiquadQ", true, true, true, 29, 1605, 105, 100, "Biquad Q", "Biquad Q (0.10 - 10.00)"},
    {"BiquadQRnd", true, true, true, 29, 1606, 150, 41, "Biquad Q Random Range",
     "Biquad Q(Random Range) (0.00 - 10.00)"},
    {"BiquadGain", true, true, true, 29, 1607, 105, 42, "Biquad Gain", nullptr},
    {"BandPassEnableFlag", false, false, false},
    {"BandPassHi", true, true, true, 29, 1701, 100, 35, "Higher Cutoff",
     "Bandpass higher cutoff frequency (0.00 - 1.00)"},
    {"BandPassLow", true, true, true, 29, 1702, 100, 35, "Lower Cutoff",
     "Bandpass lower cutoff frequency (0.00 - 1.00)"},
};

// The volume envelope of a waveform or sound-generator region, stored and shown under Volume.
inline constexpr ExpectedField kEnvelopeRows[] = {
    {"EgEnableFlag", false, false, false},
    {"EgAttackTimeMs", true, true, true, 24, 2102, 100, 84, "EG Attack", "EG Attack (0 - 60000 [msec])"},
    {"EgHoldTimeMs", true, true, true, 24, 2104, 100, 84, "EG Hold", "EG Hold (0 - 60000 [msec])"},
    {"EgDecayTimeMs", true, true, true, 24, 2105, 100, 84, "EG Decay", "EG Decay (0 - 60000 [msec])"},
    {"EgSustainLevel", true, true, true, 24, 2107, 100, 35, "EG Sustain", "EG Sustain (0.00 - 1.00)"},
    {"EgReleaseTimeMs", true, true, true, 24, 2108, 100, 84, "EG Release", "EG Release (0 - 60000 [msec])"},
    {"EgAttackCurveType", true, true, true, 24, 2111, 100, 15, "EG Attack Curve Type",
     "EG Attack Curve Type"},
    {"EgAttackCurveStrength", true, true, true, 24, 2112, 100, 38, "EG Attack Curve Strength",
     "EG Attack Curve Strength (0.00 - 2.00)"},
    {"EgDecayCurveType", true, true, true, 24, 2113, 100, 15, "EG Decay Curve Type", "EG Decay Curve Type"},
    {"EgDecayCurveStrength", true, true, true, 24, 2114, 100, 38, "EG Decay Curve Strength",
     "EG Decay Curve Strength (0.00 - 2.00)"},
    {"EgReleaseCurveType", true, true, true, 24, 2115, 100, 15, "EG Release Curve Type",
     "EG Release Curve Type"},
    {"EgReleaseCurveStrength", true, true, true, 24, 2116, 100, 38, "EG Release Curve Strength",
     "EG Release Curve Strength (0.00 - 2.00)"},
};

// The time base of a cue or a sub-sequence: stored, no attribute.
inline constexpr ExpectedField kTimebaseRows[] = {
    {"Timebase", true, true, true},
    {"Bpm", true, true, true},
    {"BeatNumerator", true, true, true},
    {"BeatDenominator", true, true, true},
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
