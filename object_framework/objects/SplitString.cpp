#include "object_framework/objects/SplitString.h"

namespace Vyrco::Pelago {

void SplitString(const std::string& text, const std::string& delimiter, std::vector<std::string>& out,
                 bool all) {
    out.clear();
    if (text.empty()) {
        return;
    }
    if (delimiter.empty()) {
        // Searching for the empty text would match everywhere and never advance.
        out.push_back(text);
        return;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = text.find(delimiter, start);
        if (found == std::string::npos) {
            out.emplace_back(text, start);
            return;
        }
        out.emplace_back(text, start, found - start);
        start = found + delimiter.size();
        if (!all) {
            out.emplace_back(text, start);
            return;
        }
    }
}

}  // namespace Vyrco::Pelago
