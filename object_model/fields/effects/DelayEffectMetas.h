#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the delay-line effects that derive directly from TwEmDspFxBase: the read-only
// vendor name again, then the stored parameters with their display rows. Main thread, once at
// start-up, inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// Nine stored parameters, shown with the chorus presets; class display text "Chorus". The flanger's
// registration (declared with the other mixer effects) sits beside it: both show their modulation
// rows alike.
void RegisterMetaTwEmDspFxChorus();
// "ConfigMaxDelayTime" and "DelayTime"; class display text "Delay".
void RegisterMetaTwEmDspFxDelay();
// The delay's two times with editors of their own, and "FeedbackGain"; class display text "Echo".
void RegisterMetaTwEmDspFxEcho();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
