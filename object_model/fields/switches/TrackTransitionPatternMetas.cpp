#include "object_model/fields/switches/TrackTransitionPatternMetas.h"

#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmTrackTransitionPattern() {
    using C = TwEmTrackTransitionPattern;
    auto meta = BeginEmClassMeta<C>("TwEmTrackTransitionPattern");
    meta.AddField(Row<&C::GetSourceTrack, &C::SetSourceTrack>("SourceTrack", kStored));
    meta.AddField(Row<&C::GetDestinationTrack, &C::SetDestinationTrack>("DestinationTrack", kStored));
    meta.AddField(
        Row<&C::GetTrackTransitionType, &C::SetTrackTransitionType>("TrackTransitionType", kStored));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::FixedText("TrackTransitionTypePattern"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 193, 100, "TrackTransitionTypePattern"));
    // Bits 0x2 and 0x4: refresh the configuration side and rebuild the cue sheets sent to the preview.
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
