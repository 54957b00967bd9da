#include "object_model/fields/interfaces/InterfaceMetas2.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/base/ITwEmTimelineParam.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FileInfoFieldRows.h"
#include "object_model/fields/interfaces/TimelineParamFields.h"
#include "object_model/registration/ClassMetaBuilder.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

constexpr int32_t kBuildCategory = 19;

// An interface whose record carries no field and no class attribute.
template <class I>
void RegisterFieldlessInterface(const char* name) {
    BeginInterfaceMeta<I>(MetaContext::ForClass(name)).Register();
}

}  // namespace

void RegisterMetaITwEmDefaultDspSetting() {
    using I = ITwEmDefaultDspSetting;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmDefaultDspSetting"));
    meta.AddField(
        make_accessor_field<&I::GetDefaultMixer, &I::SetDefaultMixer>("DefaultMixer", true, true, {}));
    meta.Register();
}

void RegisterMetaITwEmFolder() {
    RegisterFieldlessInterface<ITwEmFolder>("ITwEmFolder");
}

void RegisterMetaITwEmLinkObjectState() {
    RegisterFieldlessInterface<ITwEmLinkObjectState>("ITwEmLinkObjectState");
}

void RegisterMetaITwEmOmitable() {
    using I = ITwEmOmitable;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmOmitable"));
    meta.AddField(make_accessor_field<&I::GetOmit, &I::SetOmit>(
        "Omit", true, true,
        meta.Attrs()
            .Category(kBuildCategory)
            .Display(1, 120, static_cast<int32_t>(TwAttributes::TwAttributeFieldType::IncludeDoNotInclude),
                     "Not include in build", "When set to True, Not include in build.")));
    meta.AddClassAttribute(ClassAttr::Category(kBuildCategory));
    meta.Register();
}

void RegisterMetaITwEmTimebaseParam() {
    using I = ITwEmTimebaseParam;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmTimebaseParam"));
    meta.AddField(make_accessor_field<&I::GetTimebase, &I::SetTimebase>("Timebase", true, true, {}));
    meta.AddField(make_accessor_field<&I::GetBpm, &I::SetBpm>("Bpm", true, true, {}));
    meta.AddField(
        make_accessor_field<&I::GetBeatNumerator, &I::SetBeatNumerator>("BeatNumerator", true, true, {}));
    meta.AddField(make_accessor_field<&I::GetBeatDenominator, &I::SetBeatDenominator>("BeatDenominator", true,
                                                                                      true, {}));
    meta.Register();
}

void RegisterMetaITwEmTom() {
    RegisterFieldlessInterface<ITwEmTom>("ITwEmTom");
}

void RegisterMetaITwEmVersionControl() {
    using I = ITwEmVersionControl;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmVersionControl"));
    AddVersionControlPathField(meta);
    meta.Register();
}

void RegisterMetaITwEmTimelineParam() {
    auto meta = BeginInterfaceMeta<ITwEmTimelineParam>(MetaContext::ForClass("ITwEmTimelineParam"));
    AddITwEmTimelineParamFields(meta);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
