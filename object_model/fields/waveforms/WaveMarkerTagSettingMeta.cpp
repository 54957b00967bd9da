#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmWaveMarkerTagSetting.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/waveforms/WaveformMetas.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmWaveMarkerTagSetting() {
    using C = TwEmWaveMarkerTagSetting;
    auto meta = BeginEmClassMeta<C>("TwEmWaveMarkerTagSetting");
    // Edited in the marker settings dialog only: no field is shown in the views.
    meta.AddField(
        make_accessor_field<&C::GetUseEventGenerationFromMarker, &C::SetUseEventGenerationFromMarker>(
            "UseEventGenerationFromMarker", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetLoopStartMarkerLabel, &C::SetLoopStartMarkerLabel>(
        "LoopStartMarkerLabel", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetLoopEndMarkerLabel, &C::SetLoopEndMarkerLabel>(
        "LoopEndMarkerLabel", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetSequenceStartLabel, &C::SetSequenceStartLabel>(
        "SequenceStartLabel", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetSequenceEndLabel, &C::SetSequenceEndLabel>("SequenceEndLabel",
                                                                                        true, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetCallbackLabel, &C::SetCallbackLabel>("CallbackLabel", true, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetEventNameLabel, &C::SetEventNameLabel>("EventNameLabel", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetEventloopsLabel, &C::SetEventloopsLabel>("EventloopsLabel", true,
                                                                                      true, {}));
    meta.AddField(
        make_accessor_field<&C::GetEventIdLabel, &C::SetEventIdLabel>("EventIdLabel", true, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetEventTagLabel, &C::SetEventTagLabel>("EventTagLabel", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetUseEventLabelForName, &C::SetUseEventLabelForName>(
        "UseEventLabelForName", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetUseEventLabelForEventTag, &C::SetUseEventLabelForEventTag>(
        "UseEventLabelForEventTag", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetResyncLocalFiles, &C::SetResyncLocalFiles>("ResyncLocalFiles",
                                                                                        true, true, {}));
    AddBases(meta, {TwEmBase::StaticType()});
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 195, 100, "WaveFileMarkerTagSetting"));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(0, TwEmProjectV2::StaticType(), false, {"WaveFileMarkerTagSetting"}, 0, 0));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
