#pragma once
// Locale-independent number text for project files. A Qt application sets the
// process locale from the environment, so the C library's strto* and printf
// families could read or write a comma decimal point; these functions never
// consult the locale.
//
// The readers behave like the standard library's std::stoi family over the C
// library's strtol family with a 32-bit long: leading white space is skipped,
// an optional sign is taken, digits are read up to the first character that
// cannot continue the number and the rest is ignored ("12abc" gives 12). They
// throw std::invalid_argument ("invalid stoi argument", ...) when no number
// starts the text and std::out_of_range ("stoi argument out of range", ...)
// when the number does not fit. All functions are thread-safe.

#include <cstdint>
#include <string>

class Pelago2NumberText {
public:
    /// 32-bit signed reading (std::stoi). Messages name "stoi".
    static int32_t ReadInt(const std::string& text);
    /// 32-bit signed reading of a 32-bit `long` (std::stol). Messages name "stol".
    static int32_t ReadLong(const std::string& text);
    /// 32-bit unsigned reading (std::stoul with a 32-bit unsigned long): a
    /// leading minus sign negates and wraps ("-1" gives 4294967295); a
    /// magnitude above 4294967295 is out of range. Messages name "stoul".
    static uint32_t ReadULong(const std::string& text);
    /// 64-bit signed reading (std::stoll). Messages name "stoll".
    static int64_t ReadInt64(const std::string& text);
    /// 64-bit unsigned reading (std::stoull), minus sign wrapping as above.
    static uint64_t ReadUInt64(const std::string& text);
    /// Single-precision reading (std::stof): decimal and exponent forms,
    /// "inf", "infinity", "nan" and hexadecimal "0x" text. Overflow and
    /// underflow are out of range. Messages name "stof".
    static float ReadFloat(const std::string& text);
    /// Double-precision reading (std::stod). Messages name "stod".
    static double ReadDouble(const std::string& text);

    /// %.7g of the value in the C locale: 0.1 gives "0.1", 12345678 gives
    /// "1.234568e+07", infinity "inf", NaN "nan" or "-nan".
    static std::string FormatFloat(float value);
    /// %.15g of the value in the C locale.
    static std::string FormatDouble(double value);
    /// Plain decimal text.
    static std::string FormatInt(int64_t value);
    static std::string FormatUInt(uint64_t value);
};
