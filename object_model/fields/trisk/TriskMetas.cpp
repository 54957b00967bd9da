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

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using TwAttributes::TwFieldEditorAttribute;

namespace {

constexpr int32_t kTriskCategory = 31;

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
    meta.AddField(make_accessor_field<&C::GetTriskType, &C::SetTriskType>("TriskType", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetTriskActionType, &C::SetTriskActionType>(
        "TriskActionType", true, true,
        meta.Attrs().Category(kTriskCategory).Display(39, 100, 15, "Control Type", "Type of TRISK Control")));
    meta.AddField(make_accessor_field<&C::GetTriskControl, &C::SetTriskControl>("TriskControl", true, {}));
    meta.AddField(make_accessor_field_getter<&C::GetTriskControlName>(
        "TriskControlName", meta.Attrs()
                                .Category(kTriskCategory)
                                .Display(100, 60, 0, "TRISK Control Name", "TRISK Control Name")));
    meta.AddField(make_accessor_field_getter<&C::GetTriskControlId>("TriskControlId"));
    meta.AddField(make_accessor_field<&C::GetRandomRange, &C::SetRandomRange>(
        "RandomRange", true, true,
        meta.Attrs()
            .Category(kTriskCategory)
            .Display(
                100, 100, 37, "Random Range",
                "Random range of the TRISK control when the TRISK control type is set to the [Random] mode. "
                "(0.0 - 2.0)")));
    meta.AddField(make_accessor_field_getter<&C::GetTriskReferenceType>("TriskReferenceType"));
    meta.AddField(make_accessor_field<&C::GetModulationType, &C::SetModulationType>(
        "ModulationType", true, true,
        meta.Attrs()
            .Category(kTriskCategory)
            .Display(
                40, 80, 15, "Type",
                "Type of TRISK Modulation\nDefines the TRISK behaviour when there is modulation. If set to "
                "[Loop], it will keep repeating the variation between 0.0 and 1.0.\nIf set to [OneShot] it "
                "will go "
                "from 0.0 to 1.0 only once.")));
    meta.AddField(make_accessor_field<&C::GetModulationStepTimeMS, &C::SetModulationStepTimeMS>(
        "ModulationStepTimeMS", true, true,
        meta.Attrs()
            .Category(kTriskCategory)
            .Display(41, 80, 85, "Time [msec]", "Step Time for TRISK Modulation (0 - 600000 [msec])")));
    meta.AddField(make_accessor_field<&C::GetModulationTriggerType, &C::SetModulationTriggerType>(
        "ModulationTriggerType", true, true,
        meta.Attrs()
            .Category(kTriskCategory)
            .Display(50, 100, 15, "Trigger Type", "Trigger Type of TRISK Modulation ")));
    meta.AddField(make_accessor_field<&C::GetModulationTriggerKey, &C::SetModulationTriggerKey>(
        "ModulationTriggerKey", true, true,
        meta.Attrs()
            .Category(kTriskCategory)
            .Display(60, 100, 59, "Trigger Key", "Trigger Key of TRISK Modulation (0 - 65535)")));
    meta.AddField(make_accessor_field<&C::GetDefaultControlValueFlag, &C::SetDefaultControlValueFlag>(
        "DefaultControlValueFlag", true, true,
        meta.Attrs()
            .Category(kTriskCategory)
            .Display(70, 40, 9, "Default Control Value Enable",
                     "This is a flag to enable or disable the default control values")));
    // The step is the single-precision 0.001 as the editor has always received it.
    meta.AddField(make_accessor_field<&C::GetDefaultControlValue, &C::SetDefaultControlValue>(
        "DefaultControlValue", true, true,
        meta.Attrs()
            .Category(kTriskCategory)
            .Display(
                80, 120, 35, "Default Control Value",
                "Automatically assigned TRSIK Control value when the [TRISK Control Type] is set of [Off] "
                "(0.00 - 1.00)")
            .With(new TwFieldEditorAttribute("{0:F3}", false, 1.0, 0.0, static_cast<double>(0.001f), 3, 1.0,
                                             0.0, 0.0, false))));
    meta.AddField(make_accessor_field("GlobalTriskControl", &C::GetGlobalTriskControl,
                                      &C::SetGlobalTriskControl, true, true, {}));
    // Registered over the interface's stored entry: a TRISK takes its bus map from its owner and never
    // writes one.
    meta.AddField(make_accessor_field<&B::GetBusMap, &B::SetBusMap>("BusMap", false, {}));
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
    meta.AddClassAttribute(ClassAttr::Category(kTriskCategory));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(128));
    meta.Register();
}

void RegisterMetaTwEmTriskLink() {
    using C = TwEmTriskLink;
    auto meta = BeginEmClassMeta<C>("TwEmTriskLink");
    meta.AddField(make_accessor_field<&C::GetLinkTrisk, &C::SetLinkTrisk>(
        "LinkTrisk", true,
        meta.Attrs().Category(kTriskCategory).Display(100, 200, 118, "Link TRISK", "Link TRISK")));
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "Link TRISK", 162, "Link TRISK", 34);
    meta.AddClassAttribute(ClassAttr::Category(kTriskCategory));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(128));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(128));
    meta.Register();
}

void RegisterMetaTwEmTriskPoint() {
    using C = TwEmTriskPoint;
    using O = ITwEmOwnerBlock;
    auto meta = BeginEmClassMeta<C>("TwEmTriskPoint");
    // The steps are the single-precision 0.01 and 0.001 as the editors have always received them.
    meta.AddField(make_accessor_field<&C::GetControlValue, &C::SetControlValue>(
        "ControlValue", true,
        meta.Attrs()
            .Category(kTriskCategory)
            .Display(100, 200, 49, "TRISK Value", "TRISK Value")
            .With(new TwFieldEditorAttribute("{0:F3}", true, 1.0, 0.0, static_cast<double>(0.01f), 3, 1.0,
                                             0.0, 0.0, false))));
    meta.AddField(make_accessor_field<&C::GetDestinationValue, &C::SetDestinationValue>(
        "DestinationValue", true,
        meta.Attrs()
            .Category(kTriskCategory)
            .Display(101, 200, 49, "TRISK Destination Value", "TRISK Destination Value")
            .With(new TwFieldEditorAttribute("{0:F3}", true, 1.0, 0.0, static_cast<double>(0.001f), 4, 1.0,
                                             0.0, 0.0, false))));
    meta.AddField(make_accessor_field<&O::GetOwnerBlock, &O::SetOwnerBlock>("OwnerBlock", false, {}));
    meta.AddField(make_accessor_field_getter<&C::GetTriskType>("TriskType"));
    meta.AddField(make_accessor_field<&C::GetCurveType, &C::SetCurveType>(
        "CurveType", true, true,
        meta.Attrs().Category(54).Display(104, 200, 15, "Curve Type", "Curve Type")));
    meta.AddField(make_accessor_field<&C::GetCurveStrength, &C::SetCurveStrength>(
        "CurveStrength", true, true,
        meta.Attrs().Category(54).Display(105, 200, 37, "Curve Strength", "Curve Strength")));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddBase(O::StaticType());
    AddShownClassAttributes(meta, "Point", 163, "Point", 43);
    AddClassCategories(meta, {kTriskCategory, 54});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(128));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1024));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
