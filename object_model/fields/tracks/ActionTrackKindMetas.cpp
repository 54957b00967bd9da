#include "object_model/fields/tracks/ActionTrackKindMetas.h"

#include "object_model/classes/actions/TwEmActionApplyMixerSnapshot.h"
#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/classes/actions/TwEmActionQuarnBase.h"
#include "object_model/classes/actions/TwEmActionQuarnEffects.h"
#include "object_model/classes/actions/TwEmActionSetGlobalReferenceLabel.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthPlayerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthQuarnActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using TwAttributes::TwCreateAttribute;

// The kind's own sequence type, read through the cue synth's virtual getter; only the selector and
// mixer kinds file it under the action category.
Reflection::Field SynthTypeRow(const ClassMetaBuilder& meta, bool withCategory) {
    FieldAttributes attributes = meta.Attrs();
    if (withCategory) {
        attributes.Category(InspectorCategory::Action);
    }
    attributes.Display(102, 60, Preset::None, "Sequence Type", "Type of sequence.");
    return Reflection::make_accessor_field_getter<&TwEmCueSynth::GetSynthType>("SynthType", attributes);
}

// The stored target of the selector and mixer kinds, with its editor preset and help text.
template <auto Getter, auto Setter>
Reflection::Field TargetObjectRow(const ClassMetaBuilder& meta, Preset preset, const char* toolTip) {
    return Stored<Getter, Setter>(meta, "TargetObject",
                                  {InspectorCategory::Action, 805, 60, preset, "Target Object", toolTip},
                                  kStoredAlways);
}

// The action-track base, then the eight keys it names itself.
void AddActionTrackAncestors(ClassMetaBuilder& meta) {
    meta.AddBase(TwEmCueSynthActionTrackBase::StaticType());
    SequenceRows::AddSequenceBases(meta);
}

// A create entry offered in every view, optionally only while the named plug-in is usable.
Attribute* ActionEntry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text,
                       const char* plugin = nullptr) {
    if (plugin != nullptr) {
        return TwCreateAttribute::Feature(child, meta.Context().Tr(text), 1, plugin, true, true);
    }
    return TwCreateAttribute::Plain(child, meta.Context().Tr(text), 1, true, true);
}

}  // namespace

void RegisterMetaTwEmCueSynthQuarnActionTrack() {
    auto meta = BeginEmClassMeta<TwEmCueSynthQuarnActionTrack>("TwEmCueSynthQuarnActionTrack");
    meta.AddField(SynthTypeRow(meta, false));
    AddActionTrackAncestors(meta);
    // No class caption and no category of its own; the object name is written without spaces.
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 137, 100, "QuarnActionTrack"));
    meta.AddClassAttribute(ClassAttr::DragDrop(20));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmActionBase::StaticType()}));
    meta.AddClassAttribute(ActionEntry(meta, TwEmActionQuarnEffect::StaticType(),
                                       "Create Quarn Effect Action", "VyrQuarnEffectPlugin"));
    meta.AddClassAttribute(ActionEntry(meta, TwEmActionHapticTsEffect::StaticType(),
                                       "Create Touch Sense Effect Action", "VyrQuarnImmersionTsPlugin"));
    meta.AddClassAttribute(ActionEntry(meta, TwEmActionQuarnStop::StaticType(), "Create Stop Action"));
    meta.Register();
}

void RegisterMetaTwEmCueSynthPlayerActionTrack() {
    auto meta = BeginEmClassMeta<TwEmCueSynthPlayerActionTrack>("TwEmCueSynthPlayerActionTrack");
    meta.AddField(SynthTypeRow(meta, false));
    AddActionTrackAncestors(meta);
    AddShownClassAttributes(meta, "Player Action Track", 117, "Player Action Track", 18);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmActionBase::StaticType()}));
    meta.AddClassAttribute(
        ActionEntry(meta, TwEmActionPlayerFader::StaticType(), "Create Player Fader Action"));
    meta.Register();
}

void RegisterMetaTwEmCueSynthSelectorActionTrack() {
    using C = TwEmCueSynthSelectorActionTrack;
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthSelectorActionTrack");
    meta.AddField(SynthTypeRow(meta, true));
    meta.AddField(TargetObjectRow<&C::GetTargetObject, &C::SetTargetObject>(
        meta, Preset::TwEmSelector, "The object which affects it with a Selector Action Track."));
    AddActionTrackAncestors(meta);
    AddShownClassAttributes(meta, "Selector Action Track", 118, "Selector Action Track", 77);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmActionBase::StaticType()}));
    meta.AddClassAttribute(ActionEntry(meta, TwEmActionSetGlobalReferenceLabel::StaticType(),
                                       "Create Set Global Reference Label Action"));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Action));
    meta.Register();
}

void RegisterMetaTwEmCueSynthMixerActionTrack() {
    using C = TwEmCueSynthMixerActionTrack;
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthMixerActionTrack");
    meta.AddField(SynthTypeRow(meta, true));
    meta.AddField(TargetObjectRow<&C::GetTargetObject, &C::SetTargetObject>(
        meta, Preset::DspSetting, "The object which affects it with a Mixer Action Track."));
    AddActionTrackAncestors(meta);
    AddShownClassAttributes(meta, "Mixer Action Track", 119, "Mixer Action Track", 79);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmActionBase::StaticType()}));
    meta.AddClassAttribute(
        ActionEntry(meta, TwEmActionApplyMixerSnapshot::StaticType(), "Create Apply Snapshot Action"));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Action));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
