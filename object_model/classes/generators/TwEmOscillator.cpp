#include "object_model/classes/generators/TwEmOscillator.h"

TwEmOscillator::TwEmOscillator() = default;
TwEmOscillator::TwEmOscillator(const TwEmOscillator& other) = default;
TwEmOscillator& TwEmOscillator::operator=(const TwEmOscillator& other) = default;
TwEmOscillator::~TwEmOscillator() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmOscillator, "Oscillator")
