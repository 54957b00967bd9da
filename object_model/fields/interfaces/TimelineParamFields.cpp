#include "object_model/fields/interfaces/TimelineParamFields.h"

#include "object_model/classes/base/ITwEmTimelineParam.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void AddITwEmTimelineParamFields(ClassMetaBuilder& meta) {
    using I = ITwEmTimelineParam;
    meta.AddField(Row("IsExpandSubTrack", &I::GetIsExpandSubTrack, &I::SetIsExpandSubTrack, kStored));
    meta.AddField(Row("EnableSubTrack", &I::GetEnableSubTrack, &I::SetEnableSubTrack, kStored));
    meta.AddField(Row("Height", &I::GetHeight, &I::SetHeight, kStored));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
