#include "object_model/classes/base/ITwEmTimelineParam.h"

using namespace Vyrco::Reflection;

ITwEmTimelineParam::~ITwEmTimelineParam() = default;

TypeKey ITwEmTimelineParam::StaticType() {
    return TypeKeyOf<ITwEmTimelineParam>();
}

const char* ITwEmTimelineParam::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmTimelineParam";
}
