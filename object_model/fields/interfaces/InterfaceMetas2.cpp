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
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"
#include "object_model/fields/interfaces/TimelineParamFields.h"
#include "object_model/registration/ClassMetaBuilder.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

// An interface whose record carries no field and no class attribute.
template <class I>
void RegisterFieldlessInterface(const char* name) {
    BeginInterfaceMeta<I>(MetaContext::ForClass(name)).Register();
}

}  // namespace

void RegisterMetaITwEmDefaultDspSetting() {
    using I = ITwEmDefaultDspSetting;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmDefaultDspSetting"));
    meta.AddField(Row<&I::GetDefaultMixer, &I::SetDefaultMixer>("DefaultMixer", kStored));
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
    meta.AddField(Stored<&I::GetOmit, &I::SetOmit>(
        meta, "Omit",
        {InspectorCategory::Build, 1, 120, Preset::IncludeDoNotInclude, "Not include in build",
         "When set to True, Not include in build."}));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Build));
    meta.Register();
}

void RegisterMetaITwEmTimebaseParam() {
    using I = ITwEmTimebaseParam;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmTimebaseParam"));
    meta.AddField(Row<&I::GetTimebase, &I::SetTimebase>("Timebase", kStored));
    meta.AddField(Row<&I::GetBpm, &I::SetBpm>("Bpm", kStored));
    meta.AddField(Row<&I::GetBeatNumerator, &I::SetBeatNumerator>("BeatNumerator", kStored));
    meta.AddField(Row<&I::GetBeatDenominator, &I::SetBeatDenominator>("BeatDenominator", kStored));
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
