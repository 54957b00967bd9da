#include "object_model/fields/cues/CueLinkMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using namespace SequenceRows;

using TwAttributes::TwFieldEditorAttribute;

}  // namespace

void RegisterMetaTwEmCueSynthLinkBase() {
    using C = TwEmCueSynthLinkBase;
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthLinkBase");
    const ClassMetaBuilder& m = meta;

    meta.AddField(BusMapField(m, kUnstored, ""));
    // The one inherited value a link keeps in its file; edited as a two-text switch.
    meta.AddField(Row<&C::GetBusSendExUseFlag0, &C::SetBusSendExUseFlag0>(
        "BusSendExUseFlag0", kStored,
        m.Attrs().With(
            new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::TwoTextBool, "", true, false))));
    meta.AddField(
        Stored<&C::GetCueID, &C::SetCueID>(m, "CueID", {101, 120, Preset::None, "", ""}, kUnstored));
    meta.AddField(Unshown<&C::GetUserData, &C::SetUserData>(m, "UserData", 111, 121));
    AddUnshownItemFields<C>(meta);
    AddUnshownVoicePriorityFields<C>(meta);
    meta.AddField(Bare<&C::GetEnableTrackFilterSetting, &C::SetEnableTrackFilterSetting>(
        "EnableTrackFilterSetting", kUnstoredOmitAtDefault));
    // A link has no filter: the frequency is the link's own 0, not one derived from the cutoff.
    AddUnkeptFilterFields<C>(meta);
    meta.AddField(Unshown<&C::GetFixedAngleZeroWithinMinDistance, &C::SetFixedAngleZeroWithinMinDistance>(
        m, "FixedAngleZeroWithinMinDistance", 1230, 150));
    AddUnshownSwitchFields<C>(meta);
    // The link base's own order number for the selector label (the others' is 1103).
    meta.AddField(Unshown<&C::GetSelectorLabel, &C::SetSelectorLabel>(m, "SelectorLabel", 1105, 70));
    AddUnkeptComboFields<C>(meta);
    AddUnshownPlaybackModeFields<C>(meta);
    AddUnshownProhibitionTimeField<C>(meta);

    AddSequenceBases(meta);
    AddClassCategories(
        meta, {InspectorCategory::BusSend, InspectorCategory::Volume, InspectorCategory::Pitch,
               InspectorCategory::Pan51, InspectorCategory::Mix, InspectorCategory::SpecialPlayback});
    meta.Register();
}

void RegisterMetaTwEmCueSynthLink() {
    using C = TwEmCueSynthLink;
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthLink");
    const ClassMetaBuilder& m = meta;

    // Read through the cue synth's virtual getter, which the link answers with its own kind (12).
    meta.AddField(ShownReadOnly<&TwEmCueSynth::GetSynthType>(
        m, "SynthType", {102, 60, Preset::None, "Sequence Type", "Type of sequence."}));
    meta.AddField(Row<&C::GetLinkCueSynth, &C::SetLinkCueSynth>(
        "LinkCueSynth", kStoredAlways,
        m.Attrs().With(
            new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::ObjectReference, "", true, false))));

    meta.AddBase(TwEmCueSynthLinkBase::StaticType());
    AddSequenceBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Cue Link"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 108, 100, "Cue Link"));
    meta.AddClassAttribute(ClassAttr::DragDrop(23));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::TimingControl));
    meta.Register();
}

void RegisterMetaTwEmCueSynthExternalSynthLink() {
    using C = TwEmCueSynthExternalSynthLink;
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthExternalSynthLink");
    const ClassMetaBuilder& m = meta;
    // Every described field of the external link is filed under "External Cue" first.
    auto external = [&m] {
        FieldAttributes attributes = m.Attrs();
        attributes.Category(InspectorCategory::ExternalCue);
        return attributes;
    };

    meta.AddField(Reflection::make_accessor_field_getter<&TwEmCueSynth::GetSynthType>(
        "SynthType", external().Display(102, 60, Preset::None, "Sequence Type", "Type of sequence.")));
    // Edited here but kept in the file as the object's display name, never as a field of its own.
    meta.AddField(Row<&C::GetExternalLinkCueName, &C::SetExternalLinkCueName>(
        "ExternalLinkCueName", kUnstoredOmitAtDefault,
        external().Display(801, 60, Preset::String_C, "External Cue Name", "The Name of an external Cue")));
    meta.AddField(Row<&C::GetExternalLinkCueId, &C::SetExternalLinkCueId>(
        "ExternalLinkCueId", kStored,
        external().Display(802, 60, Preset::CueId, "External Cue ID",
                           "The ID of an external Cue (0 - 2147483646)")));
    meta.AddField(Row<&C::GetLinkCueSheet, &C::SetLinkCueSheet>(
        "LinkCueSheet", kStored,
        external().Display(803, 120, Preset::TwEmBaseObject, "Link CueSheet",
                           "Cue Sheet of external reference Cue")));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetIsLinkCueSheetRestored>("IsLinkCueSheetRestored", {}));
    meta.AddField(Row<&C::GetExternalLinkCueLengthMS, &C::SetExternalLinkCueLengthMS>(
        "ExternalLinkCueLengthMS", kStored,
        external().Display(804, 60, Preset::TimeMicroMs3600000, "External Cue Length (for display)",
                           "Length of the object as the timeline shows it (0 - 3600000 [msec])")));

    meta.AddBase(TwEmCueSynthLinkBase::StaticType());
    AddSequenceBases(meta);
    meta.AddClassAttribute(meta.DisplayText("External Cue Link"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 107, 100, "External Cue Link"));
    meta.AddClassAttribute(ClassAttr::DragDrop(24));
    AddClassCategories(meta, {InspectorCategory::ExternalCue, InspectorCategory::TimingControl});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
