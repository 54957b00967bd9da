#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the filter effects that derive directly from TwEmDspFxBase. Main thread, once at
// start-up, inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmDspFxBandpass: the two stored cut-off positions (0 … 1) and their unstored twins in Hz, which
// the views show and edit with editors of their own.
void RegisterMetaTwEmDspFxBandpass();
// TwEmDspFxBiquad: its filter enumeration BiquadType, the stored type, cut-off position, Q and gain,
// and the unstored cut-off in Hz.
void RegisterMetaTwEmDspFxBiquad();
// TwEmDspFxEQ: its band enumeration EqType and the twelve stored band fields in three categories.
void RegisterMetaTwEmDspFxEQ();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
