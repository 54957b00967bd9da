#include "object_model/classes/base/ITwEmTimebaseParam.h"

using namespace Vyrco::Reflection;

ITwEmTimebaseParam::~ITwEmTimebaseParam() = default;

TypeKey ITwEmTimebaseParam::StaticType() {
    return TypeKeyOf<ITwEmTimebaseParam>();
}

const char* ITwEmTimebaseParam::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmTimebaseParam";
}

const ITwEmTimebaseParam::TimeBaseType& ITwEmTimebaseParam::GetTimebase() const {
    return timebase_;
}

void ITwEmTimebaseParam::SetTimebase(TimeBaseType value) {
    timebase_ = value;
}

const double& ITwEmTimebaseParam::GetBpm() const {
    return bpm_;
}

void ITwEmTimebaseParam::SetBpm(double value) {
    bpm_ = value;
}

const int32_t& ITwEmTimebaseParam::GetBeatNumerator() const {
    return beatNumerator_;
}

void ITwEmTimebaseParam::SetBeatNumerator(int32_t value) {
    beatNumerator_ = value;
}

const int32_t& ITwEmTimebaseParam::GetBeatDenominator() const {
    return beatDenominator_;
}

void ITwEmTimebaseParam::SetBeatDenominator(int32_t value) {
    beatDenominator_ = value;
}
