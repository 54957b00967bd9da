#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vyrco::Pelago {

// Locale-independent reading and writing of numbers as the framework's files and texts hold them.
//
// The authoring tool sets the process locale from the environment, so nothing here may go through the C
// library's locale-dependent formatting: a comma decimal point must never reach a project file. The
// readers reproduce the C library's strto* rules (leading white space, optional sign, digits up to the
// first other character, rest ignored) with the ranges of the project files' 32-bit `long` and
// `unsigned long` (vyr_long, vyr_ulong), not the 64-bit ones of this platform.
//
// Every function is a pure function of its arguments and may be called from any thread.
struct NumberText {
    /// Outcome of a non-throwing reading.
    enum class ReadStatus {
        Ok,          ///< a number was read and fits the target
        NoNumber,    ///< the text does not start (after white space) with a number
        OutOfRange,  ///< the number does not fit the target
    };

    /// Reads a base-10 signed number from the start of `text` like strtol with a 32-bit `long`.
    /// `value` is written only on success.
    static ReadStatus ReadInt32(std::string_view text, int32_t& value);
    /// Like strtoul with a 32-bit `unsigned long`: a leading "-" is accepted and the magnitude is negated
    /// modulo 2^32 ("-1" gives 4294967295); a magnitude above 4294967295 is out of range.
    static ReadStatus ReadUInt32(std::string_view text, uint32_t& value);
    /// Like strtoll.
    static ReadStatus ReadInt64(std::string_view text, int64_t& value);
    /// Like strtoull (minus wraps modulo 2^64).
    static ReadStatus ReadUInt64(std::string_view text, uint64_t& value);
    /// Like strtof in the "C" locale: decimal and hexadecimal floating text, exponents, "inf" and "nan";
    /// overflow and underflow are out of range.
    static ReadStatus ReadFloat(std::string_view text, float& value);
    /// Like strtod in the "C" locale.
    static ReadStatus ReadDouble(std::string_view text, double& value);

    /// Throwing readings with the behaviour and the exception texts of the standard library's std::stoi,
    /// std::stol, std::stoul, std::stoll, std::stoull, std::stof and std::stod with a 32-bit `long`:
    /// std::invalid_argument("invalid stoi argument") when there is no number,
    /// std::out_of_range("stoi argument out of range") when it does not fit, and so on per function.
    static int32_t Stoi(std::string_view text);
    static int32_t Stol(std::string_view text);
    static uint32_t Stoul(std::string_view text);
    static int64_t Stoll(std::string_view text);
    static uint64_t Stoull(std::string_view text);
    static float Stof(std::string_view text);
    static double Stod(std::string_view text);

    /// Appends the plain base-10 form: "-" for negative values, no leading zeros, no grouping.
    static void AppendDecimal(std::string& out, int64_t value);
    static void AppendDecimal(std::string& out, uint64_t value);
    static std::string Decimal(int64_t value);
    static std::string Decimal(uint64_t value);

    /// Appends the general notation of printf's "%.<precision>g": rounded to `precision` significant
    /// digits, fixed or scientific by the exponent, trailing zeros and a trailing point removed
    /// (0.1f widened gives "0.1" at precision 7, 1e20 gives "1e+20"). NaN and infinities print as
    /// "nan", "-nan", "inf", "-inf". `precision` is clamped to 1..17.
    static void AppendGeneral(std::string& out, double value, int precision);
    static std::string General(double value, int precision);

    /// Appends the fixed notation of printf's "%f" (six decimals).
    static void AppendFixed6(std::string& out, double value);
    static std::string Fixed6(double value);
};

}  // namespace Vyrco::Pelago
