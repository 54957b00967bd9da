#include "object_model/fields/trisk/TriskMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmOwnerBlock.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskLink.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwFieldEditorAttribute;

namespace {

void RegisterTriskEnumerations(const ClassMetaBuilder& meta) {
    using C = TwEmTrisk;
    using A = C::TriskActionType;
    RegisterClassEnum<A>(meta,
                         {{static_cast<int32_t>(A::Manual), "Manual", "Off"},
                          {static_cast<int32_t>(A::AutoModulation), "AutoModulation", "Auto Modulation"},
                          {static_cast<int32_t>(A::Random), "Random", "Random"}});
    using R = C::TriskReferenceType;
    RegisterClassEnum<R>(meta, {{static_cast<int32_t>(R::CueLocal), "CueLocal", "Local Cue"},
                                {static_cast<int32_t>(R::Global), "Global", "Global"},
                                {static_cast<int32_t>(R::Reference), "Reference", "Reference"},
                                {static_cast<int32_t>(R::Category), "Category", "Category"}});
    using M = C::ModulationType;
    RegisterClassEnum<M>(meta, {{static_cast<int32_t>(M::Loop), "Loop", "Loop"},
                                {static_cast<int32_t>(M::OneShot), "OneShot", "OneShot"}});
    using T = C::ModulationTriggerType;
    RegisterClassEnum<T>(meta, {{static_cast<int32_t>(T::Play), "Play", "Playback"},
                                {static_cast<int32_t>(T::Key), "Key", "Key"}});
}

}  // namespace

void RegisterMetaTwEmTrisk() {
    using C = TwEmTrisk;
    using B = ITwEmBusMapReferenceObject;
    auto meta = BeginEmClassMeta<C>("TwEmTrisk");
    RegisterTriskEnumerations(meta);
    meta.AddField(Row<&C::GetTriskType, &C::SetTriskType>("TriskType", kStored));
    meta.AddField(Stored<&C::GetTriskActionType, &C::SetTriskActionType>(
        meta, "TriskActionType",
        {InspectorCategory::TRISK, 39, 100, Preset::Enum, "Control Type", "Type of TRISK Control"}));
    meta.AddField(Row<&C::GetTriskControl, &C::SetTriskControl>("TriskControl", kStoredAlways));
    meta.AddField(ShownReadOnly<&C::GetTriskControlName>(
        meta, "TriskControlName",
        {InspectorCategory::TRISK, 100, 60, Preset::None, "TRISK Control Name", "TRISK Control Name"}));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetTriskControlId>("TriskControlId"));
    meta.AddField(Stored<&C::GetRandomRange, &C::SetRandomRange>(
        meta, "RandomRange",
        {InspectorCategory::TRISK, 100, 100, Preset::Float_0_2, "Random Range",
         "Random range of the TRISK control when the TRISK control type is set to the [Random] mode. "
         "(0.0 - 2.0)"}));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetTriskReferenceType>("TriskReferenceType"));
    meta.AddField(Stored<&C::GetModulationType, &C::SetModulationType>(
        meta, "ModulationType",
        {InspectorCategory::TRISK, 40, 80, Preset::Enum, "Type",
         "Type of TRISK Modulation\nDefines the TRISK behaviour when there is modulation. If set to "
         "[Loop], it will keep repeating the variation between 0.0 and 1.0.\nIf set to [OneShot] it "
         "will go "
         "from 0.0 to 1.0 only once."}));
    meta.AddField(Stored<&C::GetModulationStepTimeMS, &C::SetModulationStepTimeMS>(
        meta, "ModulationStepTimeMS",
        {InspectorCategory::TRISK, 41, 80, Preset::TimeMs600000, "Time [msec]",
         "Step Time for TRISK Modulation (0 - 600000 [msec])"}));
    meta.AddField(Stored<&C::GetModulationTriggerType, &C::SetModulationTriggerType>(
        meta, "ModulationTriggerType",
        {InspectorCategory::TRISK, 50, 100, Preset::Enum, "Trigger Type",
         "Trigger Type of TRISK Modulation "}));
    meta.AddField(Stored<&C::GetModulationTriggerKey, &C::SetModulationTriggerKey>(
        meta, "ModulationTriggerKey",
        {InspectorCategory::TRISK, 60, 100, Preset::UInt_16bit, "Trigger Key",
         "Trigger Key of TRISK Modulation (0 - 65535)"}));
    meta.AddField(Stored<&C::GetDefaultControlValueFlag, &C::SetDefaultControlValueFlag>(
        meta, "DefaultControlValueFlag",
        {InspectorCategory::TRISK, 70, 40, Preset::EnableDisable, "Default Control Value Enable",
         "This is a flag to enable or disable the default control values"}));
    // The step is the single-precision 0.001 as the editor has always received it.
    meta.AddField(Row<&C::GetDefaultControlValue, &C::SetDefaultControlValue>(
        "DefaultControlValue", kStored,
        meta.Attrs()
            .Category(InspectorCategory::TRISK)
            .Display(
                80, 120, Preset::Float_0_1, "Default Control Value",
                "Automatically assigned TRSIK Control value when the [TRISK Control Type] is set of [Off] "
                "(0.00 - 1.00)")
            .With(new TwFieldEditorAttribute("{0:F3}", false, 1.0, 0.0, static_cast<double>(0.001f), 3, 1.0,
                                             0.0, 0.0, false))));
    meta.AddField(Row("GlobalTriskControl", &C::GetGlobalTriskControl, &C::SetGlobalTriskControl, kStored));
    // Registered over the interface's stored entry: a TRISK takes its bus map from its owner and never
    // writes one.
    meta.AddField(Row<&B::GetBusMap, &B::SetBusMap>("BusMap", kUnstored));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddBase(B::StaticType());
    meta.AddClassAttribute(ClassAttr::FixedText("TRISK"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 160, 100, "TRISK"));
    meta.AddClassAttribute(ClassAttr::DragDrop(31));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmTriskGraph::StaticType()}));
    meta.AddClassAttribute(
        TwAttributes::TwCreateAttribute::Plain(TwEmTriskGraph::StaticType(), QString(), 0, true, false));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmTriskLink::StaticType(), false, {"LinkTrisk"}, 2, 2));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::TRISK));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(128));
    meta.Register();
}

void RegisterMetaTwEmTriskLink() {
    using C = TwEmTriskLink;
    auto meta = BeginEmClassMeta<C>("TwEmTriskLink");
    meta.AddField(Stored<&C::GetLinkTrisk, &C::SetLinkTrisk>(
        meta, "LinkTrisk",
        {InspectorCategory::TRISK, 100, 200, Preset::LinkTRISK, "Link TRISK", "Link TRISK"}, kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "Link TRISK", 162, "Link TRISK", 34);
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::TRISK));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(128));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(128));
    meta.Register();
}

void RegisterMetaTwEmTriskPoint() {
    using C = TwEmTriskPoint;
    using O = ITwEmOwnerBlock;
    auto meta = BeginEmClassMeta<C>("TwEmTriskPoint");
    // The steps are the single-precision 0.01 and 0.001 as the editors have always received them.
    meta.AddField(Row<&C::GetControlValue, &C::SetControlValue>(
        "ControlValue", kStoredAlways,
        meta.Attrs()
            .Category(InspectorCategory::TRISK)
            .Display(100, 200, Preset::Float, "TRISK Value", "TRISK Value")
            .With(new TwFieldEditorAttribute("{0:F3}", true, 1.0, 0.0, static_cast<double>(0.01f), 3, 1.0,
                                             0.0, 0.0, false))));
    meta.AddField(Row<&C::GetDestinationValue, &C::SetDestinationValue>(
        "DestinationValue", kStoredAlways,
        meta.Attrs()
            .Category(InspectorCategory::TRISK)
            .Display(101, 200, Preset::Float, "TRISK Destination Value", "TRISK Destination Value")
            .With(new TwFieldEditorAttribute("{0:F3}", true, 1.0, 0.0, static_cast<double>(0.001f), 4, 1.0,
                                             0.0, 0.0, false))));
    meta.AddField(Row<&O::GetOwnerBlock, &O::SetOwnerBlock>("OwnerBlock", kUnstored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetTriskType>("TriskType"));
    meta.AddField(Stored<&C::GetCurveType, &C::SetCurveType>(
        meta, "CurveType", {InspectorCategory::Fade, 104, 200, Preset::Enum, "Curve Type", "Curve Type"}));
    meta.AddField(Stored<&C::GetCurveStrength, &C::SetCurveStrength>(
        meta, "CurveStrength",
        {InspectorCategory::Fade, 105, 200, Preset::Float_0_2, "Curve Strength", "Curve Strength"}));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddBase(O::StaticType());
    AddShownClassAttributes(meta, "Point", 163, "Point", 43);
    AddClassCategories(meta, {InspectorCategory::TRISK, InspectorCategory::Fade});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(128));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1024));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
