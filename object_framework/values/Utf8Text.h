#pragma once

#include <string_view>

namespace Vyrco::Pelago {

/// Checks of UTF-8 text. Pure functions; any thread.
struct Utf8Text {
    /// True when `text` is well-formed UTF-8: no stray continuation bytes, no truncated sequences, no
    /// overlong forms, no surrogate code points (U+D800-U+DFFF) and nothing above U+10FFFF. The empty text
    /// is valid; a zero byte is valid (it is the code point U+0000).
    static bool IsValid(std::string_view text);
};

}  // namespace Vyrco::Pelago
