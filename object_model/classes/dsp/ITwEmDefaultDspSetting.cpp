#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"

using namespace Vyrco::Reflection;

ITwEmDefaultDspSetting::~ITwEmDefaultDspSetting() = default;

TwEmDspSetting* const& ITwEmDefaultDspSetting::GetDefaultMixer() const {
    return defaultMixer_;
}

void ITwEmDefaultDspSetting::SetDefaultMixer(TwEmDspSetting* mixer) {
    defaultMixer_ = mixer;
}

TypeKey ITwEmDefaultDspSetting::StaticType() {
    return TypeKeyOf<ITwEmDefaultDspSetting>();
}

const char* ITwEmDefaultDspSetting::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmDefaultDspSetting";
}
