#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformParameterBase.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformTrimmer.h"

TwEmCueSynthWaveformParameterBase::TwEmCueSynthWaveformParameterBase() = default;
TwEmCueSynthWaveformParameterBase::TwEmCueSynthWaveformParameterBase(
    const TwEmCueSynthWaveformParameterBase& other) = default;
TwEmCueSynthWaveformParameterBase& TwEmCueSynthWaveformParameterBase::operator=(
    const TwEmCueSynthWaveformParameterBase& other) = default;
TwEmCueSynthWaveformParameterBase::~TwEmCueSynthWaveformParameterBase() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthWaveformParameterBase, "WaveformParameter")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthWaveformParameterBase, true, false, false, false)

TwEmCueSynthWaveformFade::TwEmCueSynthWaveformFade() = default;
TwEmCueSynthWaveformFade::TwEmCueSynthWaveformFade(const TwEmCueSynthWaveformFade& other) = default;
TwEmCueSynthWaveformFade& TwEmCueSynthWaveformFade::operator=(const TwEmCueSynthWaveformFade& other) =
    default;
TwEmCueSynthWaveformFade::~TwEmCueSynthWaveformFade() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthWaveformFade, "Fade")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthWaveformFade, true, false, false, false)

TwEmCueSynthWaveformTrimmer::TwEmCueSynthWaveformTrimmer() = default;
TwEmCueSynthWaveformTrimmer::TwEmCueSynthWaveformTrimmer(const TwEmCueSynthWaveformTrimmer& other) = default;
TwEmCueSynthWaveformTrimmer& TwEmCueSynthWaveformTrimmer::operator=(
    const TwEmCueSynthWaveformTrimmer& other) = default;
TwEmCueSynthWaveformTrimmer::~TwEmCueSynthWaveformTrimmer() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthWaveformTrimmer, "Trimmer")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthWaveformTrimmer, true, false, false, false)
