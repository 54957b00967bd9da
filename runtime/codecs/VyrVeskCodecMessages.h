// Every coded message text of the codec layer's plug-ins, in one place. Applications and tests match
// these texts byte for byte. A constant that holds only a code ("E2017090502" form) is reported through
// vyrErr_NotifyGeneric, which completes it with ":" and the standard text of an error number.
#pragma once

// ---- sound generator and instrument ---------------------------------------------------------------
inline constexpr char VYRMSG_CODEC_SOUND_GENERATOR_DECODE[] = "E2017090502";
inline constexpr char VYRMSG_CODEC_INSTRUMENT_DECODE[] = "E2020010732";

// ---- Klq and KlqMx ------------------------------------------------------------------------------------
inline constexpr char VYRMSG_CODEC_KLQ_CREATE_FAILED[] = "E2024071701:Failed to create KLQ decoder.";
inline constexpr char VYRMSG_CODEC_KLQ_HEADER_FAILED[] = "E2009100101:Failed to decode KLQ header.";
inline constexpr char VYRMSG_CODEC_KLQMX_DECODE[] = "E2016020423";

// ---- WAVE ---------------------------------------------------------------------------------------------
inline constexpr char VYRMSG_CODEC_WAVE_CANNOT_ANALYZE[] = "E2011091401:Can not analyze wave header.";
inline constexpr char VYRMSG_CODEC_WAVE_ANALYZE_FAILED[] = "E2011032311:Failed to analyze wave header.";
inline constexpr char VYRMSG_CODEC_WAVE_SKIP_FAILED[] = "E2011032312:Failed to skip wave header.";
inline constexpr char VYRMSG_CODEC_WAVE_FORMAT_TYPE[] =
    "E2020111213:Specified format type is not WAVE_FORMAT_PCM nor WAVE_FORMAT_IEEE_FLOAT.";
inline constexpr char VYRMSG_CODEC_WAVE_NOT_SUPPORTED[] = "E2011091302:Not supported format.";

// ---- AIFF ---------------------------------------------------------------------------------------------
inline constexpr char VYRMSG_CODEC_AIFF_CANNOT_ANALYZE[] = "E2014031901:Can not analyze aiff header.";
inline constexpr char VYRMSG_CODEC_AIFF_ANALYZE_FAILED[] = "E2014031926:Failed to analyze aiff header.";
inline constexpr char VYRMSG_CODEC_AIFF_SKIP_FAILED[] = "E2014031912:Failed to skip aiff header.";
inline constexpr char VYRMSG_CODEC_AIFF_NOT_SUPPORTED[] = "E2014031925:Not supported format.";
