#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the encode job and of the processing steps it holds. Main thread, at start-up,
// inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmEncodeJob: the two wave-bank ids (never stored), the create entries of the two silence steps
// (at most one of each per job) and the link that clears "EncodeJob" of waveforms when a job goes.
void RegisterMetaTwEmEncodeJob();
// TwEmEncodeJobParamBase: its kind enumeration, "ParamType" (read only, answered by each step) and
// "Enable" (stored whatever its value).
void RegisterMetaTwEmEncodeJobParamBase();
// TwEmEncodeJobParamInsertSilenceIntro / ...Outro: "SilenceSamples" under the category "Encode".
void RegisterMetaTwEmEncodeJobParamInsertSilenceIntro();
void RegisterMetaTwEmEncodeJobParamInsertSilenceOutro();
// TwEmEncodeJobParamTrim: "StartPosition"; no class text and no create entry of its own.
void RegisterMetaTwEmEncodeJobParamTrim();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
