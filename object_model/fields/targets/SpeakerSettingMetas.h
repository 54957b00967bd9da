#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers TwEmSpeakerSetting: factory, default-value object, the enumeration
// TwEmSpeakerSetting::SpeakerMapping, the nine layout fields (the angle list held twice: as a list
// and, the stored form, as text) and the class attributes. Main thread, once, at start-up.
void RegisterMetaTwEmSpeakerSetting();

// Registers TwEmSpeakerSettingFolder (no fields of its own). Main thread, once, at start-up.
void RegisterMetaTwEmSpeakerSettingFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
