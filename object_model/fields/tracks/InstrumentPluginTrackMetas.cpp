#include "object_model/fields/tracks/InstrumentPluginTrackMetas.h"

#include <vector>

#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/midi/TwEmInstrumentNoteEvent.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"
#include "object_model/classes/tracks/TwEmCueSynthInstrumentPluginTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmCueSynthInstrumentPluginTrack;
using T = TwEmCueSynthTrack;
using V = TwEmVoiceParam;
using S = TwEmCueSynth;
using TwAttributes::TwCreateAttribute;

// The plug-in kinds' names are the same in every interface language.
constexpr EnumRow kInstrumentPluginTypeRows[] = {
    {0, "Unknown", "Unknown", kUntranslated},
    {3, "VST3", "VST3", kUntranslated},
};

// Hands out the bare display rows of this class: preset none, empty texts and, as the first number, a
// running counter that every numbered row advances, dropped rows included.
class NumberedRows {
public:
    explicit NumberedRows(const ClassMetaBuilder& meta) : meta_(meta) {}
    std::vector<Attribute*> Next() { return DisplayAttributes(meta_, {next_++, 10, Preset::None, "", ""}); }
    // A row whose key an earlier row already holds: it would be dropped, but it takes its number.
    void Skip() { ++next_; }

private:
    const ClassMetaBuilder& meta_;
    int32_t next_ = 10000;
};

}  // namespace

void RegisterMetaTwEmCueSynthInstrumentPluginTrack() {
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthInstrumentPluginTrack");
    RegisterClassEnum<C::InstrumentPluginType>(kInstrumentPluginTypeRows, meta.Context());
    NumberedRows n(meta);

    meta.AddField(Row<&C::GetEffectName, &C::SetEffectName>("EffectName", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetSynthType>("SynthType", n.Next()));
    meta.AddField(Row<&C::GetVendorName, &C::SetVendorName>("VendorName", kStored));
    meta.AddField(Row<&C::GetConfigParameters, &C::SetConfigParameters>("ConfigParameters", kStored));
    meta.AddField(Row<&C::GetParameters, &C::SetParameters>("Parameters", kStored));
    meta.AddField(Row<&C::GetPresetName, &C::SetPresetName>("PresetName", kStored));
    meta.AddField(Row<&C::GetProgramIndex, &C::SetProgramIndex>("ProgramIndex", kStored));
    meta.AddField(Row<&C::GetPluginFileHash, &C::SetPluginFileHash>("PluginFileHash", kStored));
    meta.AddField(Row<&T::GetCueID, &T::SetCueID>("CueID", kUnstored, n.Next()));
    meta.AddField(Row<&T::GetUserData, &T::SetUserData>("UserData", kStored));
    meta.AddField(Row<&S::GetPlaybackLimitEnableFlag, &S::SetPlaybackLimitEnableFlag>(
        "PlaybackLimitEnableFlag", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&S::GetPlaybackLimits, &S::SetPlaybackLimits>("PlaybackLimits", kUnstoredOmitAtDefault,
                                                                    n.Next()));
    meta.AddField(Row<&S::GetCuePriorityType, &S::SetCuePriorityType>("CuePriorityType",
                                                                      kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(
        Row<&S::GetCuePriority, &S::SetCuePriority>("CuePriority", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&S::GetCategoryPriorityType, &S::SetCategoryPriorityType>(
        "CategoryPriorityType", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&S::GetSilentMode, &S::SetSilentMode>("SilentMode", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(
        Row<&T::GetPlaybackRatio, &T::SetPlaybackRatio>("PlaybackRatio", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetCategoryObjects, &T::SetCategoryObjects>("CategoryObjects",
                                                                      kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(
        Row<&T::GetDelayTimeMS, &T::SetDelayTimeMS>("DelayTimeMS", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(
        Row<&T::GetPreDelayTime, &T::SetPreDelayTime>("PreDelayTime", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetPreDelayTimeRnd, &T::SetPreDelayTimeRnd>("PreDelayTimeRnd",
                                                                      kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetEnableTrackFilterSetting, &T::SetEnableTrackFilterSetting>(
        "EnableTrackFilterSetting", kUnstoredOmitAtDefault, {}));
    meta.AddField(
        Row<&T::GetVoicePriority, &T::SetVoicePriority>("VoicePriority", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetVoicePriorityType, &T::SetVoicePriorityType>("VoicePriorityType",
                                                                          kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetVoiceLimitGroup, &T::SetVoiceLimitGroup>("VoiceLimitGroup",
                                                                      kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetFixedAngleZeroWithinMinDistance, &T::SetFixedAngleZeroWithinMinDistance>(
        "FixedAngleZeroWithinMinDistance", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetAutoRepeatInterval, &T::SetAutoRepeatInterval>(
        "AutoRepeatInterval", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(
        Row<&T::GetAutoRepeatNum, &T::SetAutoRepeatNum>("AutoRepeatNum", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetPlaybackTimingRnd, &T::SetPlaybackTimingRnd>("PlaybackTimingRnd",
                                                                          kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetSwitchVariable, &T::SetSwitchVariable>("SwitchVariable", kUnstoredOmitAtDefault,
                                                                    n.Next()));
    meta.AddField(Row<&T::GetDefaultSelectorLabel, &T::SetDefaultSelectorLabel>(
        "DefaultSelectorLabel", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(
        Row<&T::GetComboInterval, &T::SetComboInterval>("ComboInterval", kUnstoredOmitAtDefault, {}));
    meta.AddField(
        Row<&T::GetComboLoopBack, &T::SetComboLoopBack>("ComboLoopBack", kUnstoredOmitAtDefault, {}));
    meta.AddField(
        Row<&T::GetPlaybackMode, &T::SetPlaybackMode>("PlaybackMode", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetIgnoreVeskExPlayer, &T::SetIgnoreVeskExPlayer>(
        "IgnoreVeskExPlayer", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetScopeType, &T::SetScopeType>("ScopeType", kUnstoredOmitAtDefault, {}));
    meta.AddField(Row<&T::GetMultiplePlaybackProhibitionTime, &T::SetMultiplePlaybackProhibitionTime>(
        "MultiplePlaybackProhibitionTime", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&T::GetSwitchRange, &T::SetSwitchRange>("SwitchRange", kStored, n.Next()));
    meta.AddField(
        Row<&T::GetTrackTransitionBpm, &T::SetTrackTransitionBpm>("TrackTransitionBpm", kStored, n.Next()));
    meta.AddField(Row<&V::GetTrackMonoFlag, &V::SetTrackMonoFlag>("TrackMonoFlag", kStored, n.Next()));
    meta.AddField(Row<&V::GetRandomWeight, &V::SetRandomWeight>("RandomWeight", kStored, n.Next()));
    meta.AddField(Row<&V::GetPlaybackProbability, &V::SetPlaybackProbability>("PlaybackProbability", kStored,
                                                                              n.Next()));
    // "SwitchVariable" and "DefaultSelectorLabel" come once more here as stored voice keys; the rows
    // above already hold both keys and the first row of a key is the one that counts, so these two are
    // not added, but they still take their numbers.
    n.Skip();
    n.Skip();
    meta.AddField(Row<&V::GetSelectorLabel, &V::SetSelectorLabel>("SelectorLabel", kStoredAlways, n.Next()));
    meta.AddField(Row<&S::GetLanguageName, &S::SetLanguageName>("LanguageName", kStored, n.Next()));
    meta.AddField(Row<&S::GetTrackType, &S::SetTrackType>("TrackType", kStored, n.Next()));
    meta.AddField(Row<&V::GetPos3dVolume, &V::SetPos3dVolume>("Pos3dVolume", kStored, n.Next()));
    meta.AddField(Row<&V::GetPos3dInsideAngle, &V::SetPos3dInsideAngle>("Pos3dInsideAngle",
                                                                        kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&V::GetPos3dOutsideAngle, &V::SetPos3dOutsideAngle>("Pos3dOutsideAngle",
                                                                          kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&V::GetPos3dDistanceMin, &V::SetPos3dDistanceMin>("Pos3dDistanceMin",
                                                                        kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&V::GetPos3dDistanceMax, &V::SetPos3dDistanceMax>("Pos3dDistanceMax",
                                                                        kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&V::GetPos3dDopplerCoefficient, &V::SetPos3dDopplerCoefficient>(
        "Pos3dDopplerCoefficient", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&V::GetPos3dTriskControl, &V::SetPos3dTriskControl>("Pos3dTriskControl",
                                                                          kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(Row<&V::GetPos3dTriskControlAngle, &V::SetPos3dTriskControlAngle>(
        "Pos3dTriskControlAngle", kUnstoredOmitAtDefault, n.Next()));
    meta.AddField(
        Row<&V::GetPos3dSoundSourceBasedAngleTriskControl, &V::SetPos3dSoundSourceBasedAngleTriskControl>(
            "Pos3dSoundSourceBasedAngleTriskControl", kUnstoredOmitAtDefault, n.Next()));

    meta.AddBase(TwEmCueSynthTrack::StaticType());
    SequenceRows::AddSequenceBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Instrument Track"));
    meta.AddClassAttribute(ClassAttr::DragDrop(15));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 144, 100, "Instrument Track"));
    meta.AddClassAttribute(TwCreateAttribute::Plain(TwEmInstrumentNoteEvent::StaticType(),
                                                    meta.Context().Tr("Create Note"), 10, true, true));
    meta.AddClassAttribute(TwCreateAttribute::Parameter(
        TwEmTrisk::StaticType(), meta.Context().Tr("Create TRISK..."), 1, 10, true, true));
    meta.AddClassAttribute(ClassAttr::LinkedField(32, TwEmTrackTransitionPattern::StaticType(), false,
                                                  {"SourceTrack", "DestinationTrack"}, 3, 0));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
