#pragma once

// Texts thrown by the number readers of the value types. They repeat, byte for byte, the texts that the
// standard string-to-number functions of the original tool raised; error reports of the CSV reader show
// them to users, so they must not change.

inline constexpr const char* kMsgInvalidStoi = "invalid stoi argument";
inline constexpr const char* kMsgStoiOutOfRange = "stoi argument out of range";
inline constexpr const char* kMsgInvalidStol = "invalid stol argument";
inline constexpr const char* kMsgStolOutOfRange = "stol argument out of range";
inline constexpr const char* kMsgInvalidStoul = "invalid stoul argument";
inline constexpr const char* kMsgStoulOutOfRange = "stoul argument out of range";
inline constexpr const char* kMsgInvalidStoll = "invalid stoll argument";
inline constexpr const char* kMsgStollOutOfRange = "stoll argument out of range";
inline constexpr const char* kMsgInvalidStoull = "invalid stoull argument";
inline constexpr const char* kMsgStoullOutOfRange = "stoull argument out of range";
inline constexpr const char* kMsgInvalidStof = "invalid stof argument";
inline constexpr const char* kMsgStofOutOfRange = "stof argument out of range";
inline constexpr const char* kMsgInvalidStod = "invalid stod argument";
inline constexpr const char* kMsgStodOutOfRange = "stod argument out of range";

// Raised as std::range_error when a file path is not valid UTF-8.
inline constexpr const char* kMsgBadUtf8Conversion = "bad conversion";
