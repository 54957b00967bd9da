#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the sound instruments: programs, banks, their folders and the key groups of a
// program. Main thread, once each, inside RegisterAllObjectMetas; a repeated call keeps the first
// registration. None has a translation context of its own (texts in the plain "QObject" context) and
// none registers an enumeration.

// TwEmSoundProgram: "ProgramIndex", "Volume", "CategoryObjects" (not stored), "Omit", "ObjectColor" and
// the read-only "CanEditColor".
void RegisterMetaTwEmSoundProgram();
// TwEmSoundProgramFolder: no fields; creates programs and program folders.
void RegisterMetaTwEmSoundProgramFolder();
// TwEmSoundProgramBank: the file-information keys, name, volume, "BankIndex" and its two 7-bit halves
// "BankIndexMSB" and "BankIndexLSB" (views only: writing them changes nothing, never stored). Its object
// display name "SoundProgramBank" is kept untranslated.
void RegisterMetaTwEmSoundProgramBank();
// TwEmSoundProgramKeyGroup: note range, waveform ("RefWaveforms", one reference), volume and the
// amplitude envelope; "EgEnableFlag" and "ReferenceWaveformName" are read-only and never stored.
void RegisterMetaTwEmSoundProgramKeyGroup();
// TwEmSoundProgramBankFolder: "Expand"; creates banks.
void RegisterMetaTwEmSoundProgramBankFolder();
// TwEmSoundInstrumentFolder: the five file-information keys; creates banks and bank folders.
void RegisterMetaTwEmSoundInstrumentFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
