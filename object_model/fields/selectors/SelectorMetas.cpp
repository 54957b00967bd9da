#include "object_model/fields/selectors/SelectorMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/actions/TwEmActionSetGlobalReferenceLabel.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/events/TwEmEventOn.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using TwAttributes::TwFieldEditorAttribute;

Attribute* ReferenceEditor() {
    return new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::ObjectReference, false);
}

}  // namespace

void RegisterMetaTwEmSelector() {
    using C = TwEmSelector;
    using Base = TwEmSwitchVariable;
    auto meta = BeginEmClassMeta<C>("TwEmSelector");
    // A selector's id is assigned by the build: neither stored nor shown (empty texts, preset None).
    meta.AddField(Row<&Base::GetVariableId, &Base::SetVariableId>(
        "VariableId", kUnstoredOmitAtDefault,
        {new TwAttributes::TwFieldDisplayAttribute(101, 64, Preset::None, QString(), QString())}));
    meta.AddField(Reflection::make_accessor_field_getter<&Base::GetSwitchType>("SwitchType"));
    // One member, two keys: the stored form without display, the shown form without storage.
    meta.AddField(Row<&C::GetDefaultSelectorLabel, &C::SetDefaultSelectorLabel>(
        "DefaultSelectorLabel", kStored, {ReferenceEditor()}));
    meta.AddField(Row<&C::GetDefaultSelectorLabel, &C::SetDefaultSelectorLabel>(
        "GlobalLabel", kUnstored,
        meta.Attrs()
            .Category(InspectorCategory::SelectorLabel)
            .Display(80, 120, Preset::TwEmSelectorLabel, "Global Reference Label",
                     "Selector label to be applied by default when using selector.")
            .With(ReferenceEditor())));
    meta.AddBase(Base::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "Selector", 85, "Selector", 60);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmSelectorLabel::StaticType()}));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmSelectorLabel::StaticType(), "Create Selector Label"));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthTrack::StaticType(), false, {"SelectorLabel"}, 3, 0));
    meta.AddClassAttribute(ClassAttr::LinkedField(2, TwEmCueSynthSelectorActionTrack::StaticType(), false,
                                                  {"TargetObject"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthCue::StaticType(), false, {"StartMarkerSelector"}, 3, 0));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::SelectorLabel));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1));
    meta.Register();
}

void RegisterMetaTwEmSelectorFolder() {
    auto meta = BeginEmClassMeta<TwEmSelectorFolder>("TwEmSelectorFolder");
    meta.AddBase(TwEmBaseFolder::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "Selector", 84, "Selector", 59);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmSelector::StaticType()}));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmSelector::StaticType(), "Create Selector"));
    meta.Register();
}

void RegisterMetaTwEmSelectorLabel() {
    using C = TwEmSelectorLabel;
    auto meta = BeginEmClassMeta<C>("TwEmSelectorLabel");
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "SelectorLabel", 86, "SelectorLabel", 61);
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    // The selector is named by its shown key; both of its keys reach the same member.
    meta.AddClassAttribute(
        ClassAttr::LinkedField(1, TwEmSelector::StaticType(), false, {"GlobalLabel"}, 3, 1));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmActionSetSelectorLabel::StaticType(), false, {"SelectorLabel"}, 2, 0));
    meta.AddClassAttribute(ClassAttr::LinkedField(2, TwEmActionSetGlobalReferenceLabel::StaticType(), false,
                                                  {"GlobalLabel"}, 2, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthCue::StaticType(), false, {"DefaultSelectorLabel"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthSubSynth::StaticType(), false, {"SelectorLabel"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthTrack::StaticType(), false, {"SelectorLabel"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmEventOn::StaticType(), false, {"SelectorLabel"}, 3, 0));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
