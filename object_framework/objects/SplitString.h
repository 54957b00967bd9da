#pragma once

#include <string>
#include <vector>

namespace Vyrco::Pelago {

// Cuts text at occurrences of delimiter (searched whole, from the left, without overlaps) into out,
// which is emptied first; an empty text gives no pieces.
// - all = true: cuts at every occurrence; every piece is kept, empty ones included (a leading, doubled
//   or trailing delimiter gives an empty piece); a text without the delimiter gives itself.
// - all = false: cuts at the first occurrence only: the part before it and the whole rest after it;
//   the whole text when the delimiter does not occur.
// An empty delimiter occurs nowhere. Any thread; reports nothing.
void SplitString(const std::string& text, const std::string& delimiter, std::vector<std::string>& out,
                 bool all);

}  // namespace Vyrco::Pelago
