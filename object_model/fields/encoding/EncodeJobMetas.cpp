#include "object_model/fields/encoding/EncodeJobMetas.h"

#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwCreateAttribute;

namespace {

constexpr int32_t kStepDragKind = 72;

// Every step shows in the waveform list and drags as a step.
void AddStepClassAttributes(ClassMetaBuilder& meta) {
    meta.AddClassAttribute(ClassAttr::DragDrop(kStepDragKind));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmWaveform::StaticType()}));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Encode));
}

// Each change to a job or a step rebuilds the waveforms it shapes.
void AddPreviewUpdates(ClassMetaBuilder& meta) {
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(12));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(8));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(12));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(2060));
}

// The one field of a silence step: stored only while it differs from 0.
template <class C>
void RegisterSilenceStep(const char* className, const char* displayText, int32_t order) {
    auto meta = BeginEmClassMeta<C>(className);
    meta.AddField(Stored<&C::GetSilenceSamples, &C::SetSilenceSamples>(
        meta, "SilenceSamples",
        {InspectorCategory::Encode, 31, 120, Preset::UInt_32bit, "Silence Samples", "Silence Samples"}));
    AddBases(meta, {TwEmEncodeJobParamBase::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(meta.DisplayText(displayText));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, order, 100, displayText));
    AddStepClassAttributes(meta);
    meta.Register();
}

}  // namespace

void RegisterMetaTwEmEncodeJob() {
    using C = TwEmEncodeJob;
    auto meta = BeginEmClassMeta<C>("TwEmEncodeJob");
    // Build-time ids, recomputed by every build: never written.
    meta.AddField(Row<&C::GetQdpId_Memory, &C::SetQdpId_Memory>("QdpId_Memory", kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetQdpId_Stream, &C::SetQdpId_Stream>("QdpId_Stream", kUnstoredOmitAtDefault));
    AddBases(meta, {TwEmBase::StaticType(), ITwEmTom::StaticType()});
    AddShownClassAttributes(meta, "Encode Job", 181, "Encode Job", 71);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmWaveform::StaticType()}));
    // At most one step of each silence kind per job.
    meta.AddClassAttribute(TwCreateAttribute::Limited(
        TwEmEncodeJobParamInsertSilenceIntro::StaticType(),
        meta.Context().Tr("Create Encode Job Parameter(InsertSilence-Intro)"), 1, 1, true, true));
    meta.AddClassAttribute(TwCreateAttribute::Limited(
        TwEmEncodeJobParamInsertSilenceOutro::StaticType(),
        meta.Context().Tr("Create Encode Job Parameter(InsertSilence-Outro)"), 1, 1, true, true));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthWaveform::StaticType(), false, {"EncodeJob"}, 3, 0));
    AddPreviewUpdates(meta);
    meta.Register();
}

void RegisterMetaTwEmEncodeJobParamBase() {
    using C = TwEmEncodeJobParamBase;
    using T = C::EncodeJobParamType;
    auto meta = BeginEmClassMeta<C>("TwEmEncodeJobParamBase");
    // No display texts: the kinds show their keys.
    RegisterEnumType<T>({MakeEnumMember(T::InsertSilenceIntro, "InsertSilenceIntro"),
                         MakeEnumMember(T::InsertSilenceOutro, "InsertSilenceOutro"),
                         MakeEnumMember(T::Trim, "Trim")});
    // Through the virtual getter, so each step reports its own kind.
    meta.AddField(Reflection::make_accessor_field_getter("ParamType", &C::GetParamType, {}));
    meta.AddField(Row<&C::GetEnable, &C::SetEnable>("Enable", kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::DragDrop(kStepDragKind));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmWaveform::StaticType()}));
    AddPreviewUpdates(meta);
    meta.Register();
}

void RegisterMetaTwEmEncodeJobParamInsertSilenceIntro() {
    RegisterSilenceStep<TwEmEncodeJobParamInsertSilenceIntro>(
        "TwEmEncodeJobParamInsertSilenceIntro", "Encode Job Parameter(InsertSilence-Intro)", 183);
}

void RegisterMetaTwEmEncodeJobParamInsertSilenceOutro() {
    RegisterSilenceStep<TwEmEncodeJobParamInsertSilenceOutro>(
        "TwEmEncodeJobParamInsertSilenceOutro", "Encode Job Parameter(InsertSilence-Outro)", 184);
}

void RegisterMetaTwEmEncodeJobParamTrim() {
    using C = TwEmEncodeJobParamTrim;
    auto meta = BeginEmClassMeta<C>("TwEmEncodeJobParamTrim");
    meta.AddField(Stored<&C::GetStartPosition, &C::SetStartPosition>(
        meta, "StartPosition",
        {InspectorCategory::Encode, 31, 120, Preset::UInt_32bit, "Start Position", "Trim Start Position"}));
    AddBases(meta, {TwEmEncodeJobParamBase::StaticType(), TwEmBase::StaticType()});
    AddStepClassAttributes(meta);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
