#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The registrations of the voice-limit groups, the voice pools and their folders. Each registers the
// class's factory, default object, enumerations, fields and class attributes. Main thread, once, at
// start-up; a repeated call keeps the first registration.

// TwEmVoiceLimitGroup: the always-written "VoiceLimitNum" (1 - 255 in the editor only).
void RegisterMetaTwEmVoiceLimitGroup();
// TwEmVoiceLimitGroupFolder: no fields; creates voice-limit groups.
void RegisterMetaTwEmVoiceLimitGroupFolder();
// TwEmVoicePool: codec and stream type, voice and channel counts, maximum sampling rate; its texts
// translate in the plain context.
void RegisterMetaTwEmVoicePool();
// TwEmVoicePoolFolder: no fields; creates voice pools.
void RegisterMetaTwEmVoicePoolFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
