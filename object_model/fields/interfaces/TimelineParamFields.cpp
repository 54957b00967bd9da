#include "object_model/fields/interfaces/TimelineParamFields.h"

#include "object_model/classes/base/ITwEmTimelineParam.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void AddITwEmTimelineParamFields(ClassMetaBuilder& meta) {
    using I = ITwEmTimelineParam;
    meta.AddField(make_accessor_field("IsExpandSubTrack", &I::GetIsExpandSubTrack, &I::SetIsExpandSubTrack,
                                      true, true, {}));
    meta.AddField(
        make_accessor_field("EnableSubTrack", &I::GetEnableSubTrack, &I::SetEnableSubTrack, true, true, {}));
    meta.AddField(make_accessor_field("Height", &I::GetHeight, &I::SetHeight, true, true, {}));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
