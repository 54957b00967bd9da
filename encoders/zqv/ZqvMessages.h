// The message lines of the Zqv encoder program, as the authoring tool shows them to the user.
#pragma once

namespace VyrVeskEncoderZqv {

inline constexpr char kMsgInputPathMissing[] = "Not Found Input Path";  // standard error
inline constexpr char kMsgInputNotFound[] = "Input file is not found.";
inline constexpr char kMsgCannotCreateOutput[] = "Failed to create output file.";
inline constexpr char kMsgCannotOpenInput[] = "Failed to open file. : ";  // followed by the input path
inline constexpr char kMsgLoopEndInvalid[] = "Loop end position is not valid.";
inline constexpr char kMsgInternalError[] = "Internal error occurred.";
inline constexpr char kMsgEncodeError[] = "Zqv encode error occurred.";
// Refusals of inputs and command lines the encoder cannot represent.
inline constexpr char kMsgTooManyChannels[] = "Number of channels is not supported. (1 to 8)";
inline constexpr char kMsgTooManySamples[] = "Number of samples is too large.";
inline constexpr char kMsgLoopInvalid[] = "Loop position is not valid.";
inline constexpr char kMsgWriteFailed[] = "Failed to write output file.";
inline constexpr char kMsgMissingValue[] = "Option needs a value: ";   // followed by the option
inline constexpr char kMsgInvalidValue[] = "Invalid option value: ";   // followed by the option

}  // namespace VyrVeskEncoderZqv
