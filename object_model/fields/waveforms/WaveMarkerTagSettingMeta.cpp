#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmWaveMarkerTagSetting.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/waveforms/WaveformMetas.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmWaveMarkerTagSetting() {
    using C = TwEmWaveMarkerTagSetting;
    auto meta = BeginEmClassMeta<C>("TwEmWaveMarkerTagSetting");
    // Edited in the marker settings dialog only: no field is shown in the views.
    meta.AddField(Row<&C::GetUseEventGenerationFromMarker, &C::SetUseEventGenerationFromMarker>(
        "UseEventGenerationFromMarker", kStored));
    meta.AddField(
        Row<&C::GetLoopStartMarkerLabel, &C::SetLoopStartMarkerLabel>("LoopStartMarkerLabel", kStored));
    meta.AddField(Row<&C::GetLoopEndMarkerLabel, &C::SetLoopEndMarkerLabel>("LoopEndMarkerLabel", kStored));
    meta.AddField(Row<&C::GetSequenceStartLabel, &C::SetSequenceStartLabel>("SequenceStartLabel", kStored));
    meta.AddField(Row<&C::GetSequenceEndLabel, &C::SetSequenceEndLabel>("SequenceEndLabel", kStored));
    meta.AddField(Row<&C::GetCallbackLabel, &C::SetCallbackLabel>("CallbackLabel", kStored));
    meta.AddField(Row<&C::GetEventNameLabel, &C::SetEventNameLabel>("EventNameLabel", kStored));
    meta.AddField(Row<&C::GetEventloopsLabel, &C::SetEventloopsLabel>("EventloopsLabel", kStored));
    meta.AddField(Row<&C::GetEventIdLabel, &C::SetEventIdLabel>("EventIdLabel", kStored));
    meta.AddField(Row<&C::GetEventTagLabel, &C::SetEventTagLabel>("EventTagLabel", kStored));
    meta.AddField(
        Row<&C::GetUseEventLabelForName, &C::SetUseEventLabelForName>("UseEventLabelForName", kStored));
    meta.AddField(Row<&C::GetUseEventLabelForEventTag, &C::SetUseEventLabelForEventTag>(
        "UseEventLabelForEventTag", kStored));
    meta.AddField(Row<&C::GetResyncLocalFiles, &C::SetResyncLocalFiles>("ResyncLocalFiles", kStored));
    AddBases(meta, {TwEmBase::StaticType()});
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 195, 100, "WaveFileMarkerTagSetting"));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(0, TwEmProjectV2::StaticType(), false, {"WaveFileMarkerTagSetting"}, 0, 0));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
