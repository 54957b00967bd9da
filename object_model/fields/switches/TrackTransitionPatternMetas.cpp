#include "object_model/fields/switches/TrackTransitionPatternMetas.h"

#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmTrackTransitionPattern() {
    using C = TwEmTrackTransitionPattern;
    auto meta = BeginEmClassMeta<C>("TwEmTrackTransitionPattern");
    meta.AddField(make_accessor_field<&C::GetSourceTrack, &C::SetSourceTrack>("SourceTrack", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetDestinationTrack, &C::SetDestinationTrack>("DestinationTrack",
                                                                                        true, true, {}));
    meta.AddField(make_accessor_field<&C::GetTrackTransitionType, &C::SetTrackTransitionType>(
        "TrackTransitionType", true, true, {}));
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
