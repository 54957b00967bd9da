#pragma once
// Which texts an XML 1.0 file can store.

#include <string_view>

namespace Vyrco::Pelago {

struct XmlText {
    /// True when `text` is well-formed UTF-8 and every character is allowed
    /// in XML 1.0 (tab, line feed, carriage return, U+0020-U+D7FF,
    /// U+E000-U+FFFD, U+10000-U+10FFFF). Pure; any thread.
    static bool IsStorable(std::string_view text);
};

}  // namespace Vyrco::Pelago
