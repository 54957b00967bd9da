// Path texts, text operations and number formatting of Pelago2Utility.
#include <limits>

#include "object_framework/objects/Pelago2Utility.h"
#include "object_framework/objects/SplitString.h"
#include "object_framework/values/NumberText.h"

namespace Vyrco::Pelago {

namespace {

// The "C" locale's mapping, whatever locale the process has set: names and paths compare the same on
// every machine.
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsStreamBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The two reads that IsNumberSequenceLess makes on a text, with the rules of a standard input stream:
// blanks skipped, a failed read yields 0 and fails every later read.
class SequenceReader {
public:
    explicit SequenceReader(const std::string& text) : text_(text) {}

    int ReadInt() {
        if (failed_) {
            return 0;
        }
        SkipBlanks();
        std::size_t i = pos_;
        bool negative = false;
        if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) {
            negative = text_[i] == '-';
            ++i;
        }
        const std::size_t digitsStart = i;
        long long magnitude = 0;
        bool overflow = false;
        while (i < text_.size() && text_[i] >= '0' && text_[i] <= '9') {
            if (!overflow) {
                magnitude = magnitude * 10 + (text_[i] - '0');
                overflow = magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1;
            }
            ++i;
        }
        const long long value = negative ? -magnitude : magnitude;
        if (i == digitsStart || overflow || value > std::numeric_limits<int>::max() ||
            value < std::numeric_limits<int>::min()) {
            failed_ = true;
            return 0;
        }
        pos_ = i;
        return static_cast<int>(value);
    }

    char ReadChar() {
        if (failed_) {
            return 0;
        }
        SkipBlanks();
        if (pos_ >= text_.size()) {
            failed_ = true;
            return 0;
        }
        return text_[pos_++];
    }

private:
    void SkipBlanks() {
        while (pos_ < text_.size() && IsStreamBlank(text_[pos_])) {
            ++pos_;
        }
    }

    const std::string& text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace

std::string Pelago2Utility::CombinePath(const std::string& a, const std::string& b) {
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    if (a.back() != '/' && b.front() != '/') {
        return a + "/" + b;
    }
    std::string combined = a + b;
    std::size_t pos = combined.find("//");
    while (pos != std::string::npos) {
        combined.erase(pos, 1);  // "//" becomes "/"; the search goes on after it
        pos = combined.find("//", pos + 1);
    }
    return combined;
}

std::string Pelago2Utility::JoinPath(std::string a, std::string b) {
    a += '/';
    a += b;
    return a;
}

std::string Pelago2Utility::EncloseInSlashes(const std::string& text) {
    std::string result;
    result.reserve(text.size() + 2);
    result += '/';
    result += text;
    result += '/';
    return result;
}

std::string Pelago2Utility::GetPathLastName(std::string path) {
    const std::size_t pos = path.rfind('/');
    if (pos == std::string::npos) {
        return path;
    }
    return path.substr(pos + 1);
}

std::string Pelago2Utility::GetParentPath(std::string path) {
    const std::size_t pos = path.rfind('/');
    if (pos == std::string::npos) {
        return path;
    }
    path.resize(pos);
    return path;
}

bool Pelago2Utility::IsAbsolutePath(std::string path) {
    return path.size() > 1 && (path.find(":/") == 1 || path.find("//") == 0);
}

void Pelago2Utility::Trim(std::string* text, const std::string& token) {
    if (text == nullptr || text->empty() || token.empty()) {
        return;
    }
    std::size_t begin = 0;
    while (text->size() - begin >= token.size() && text->compare(begin, token.size(), token) == 0) {
        begin += token.size();
    }
    text->erase(0, begin);
    while (text->size() >= token.size() &&
           text->compare(text->size() - token.size(), token.size(), token) == 0) {
        text->resize(text->size() - token.size());
    }
}

void Pelago2Utility::TrimLeadingCommas(std::string* text) {
    if (text == nullptr || text->empty()) {
        return;
    }
    text->erase(0, text->find_first_not_of(','));
}

std::string Pelago2Utility::TrimLeadingSlashes(std::string text) {
    text.erase(0, text.find_first_not_of('/'));
    return text;
}

void Pelago2Utility::RemovePrefix(std::string* text, const std::string& prefix, bool repeat) {
    if (text == nullptr || text->empty() || prefix.empty()) {
        return;
    }
    while (StartsWith(*text, prefix)) {
        text->erase(0, prefix.size());
        if (!repeat) {
            break;
        }
    }
}

void Pelago2Utility::RemoveSuffix(std::string* text, const std::string& suffix, bool repeat) {
    if (text == nullptr || text->empty() || suffix.empty()) {
        return;
    }
    while (EndsWith(*text, suffix)) {
        text->resize(text->size() - suffix.size());
        if (!repeat) {
            break;
        }
    }
}

bool Pelago2Utility::RemoveThrough(std::string& text, std::string marker) {
    const std::size_t pos = text.find(marker);
    if (pos == std::string::npos) {
        return false;
    }
    text.erase(0, pos + marker.size());
    return true;
}

void Pelago2Utility::ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return;  // would match everywhere without advancing
    }
    std::size_t pos = text.find(from);
    while (pos != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos = text.find(from, pos + to.size());
    }
}

bool Pelago2Utility::StartsWith(const std::string& text, const std::string& prefix) {
    return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool Pelago2Utility::EndsWith(const std::string& text, const std::string& suffix) {
    return suffix.size() <= text.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void Pelago2Utility::ToUpper(const std::string& text, std::string& out) {
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[i] = UpperAscii(text[i]);
    }
}

void Pelago2Utility::ToLower(const std::string& text, std::string& out) {
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[i] = LowerAscii(text[i]);
    }
}

bool Pelago2Utility::NamesEqual(const std::string& a, const std::string& b, bool exact) {
    if (a.empty() != b.empty()) {
        return false;
    }
    if (exact) {
        return a == b;
    }
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

void Pelago2Utility::SplitCommaSeparated(std::string text, std::vector<std::string>& out) {
    out.clear();
    if (text.empty()) {
        return;
    }
    bool inQuotes = false;
    bool endedOnSeparator = false;
    std::string piece;
    for (char c : text) {
        endedOnSeparator = false;
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ',' && !inQuotes) {
            out.push_back(std::move(piece));
            piece.clear();
            endedOnSeparator = true;
            continue;
        }
        piece += c;
    }
    if (!endedOnSeparator) {
        out.push_back(std::move(piece));
    }
}

void Pelago2Utility::ParseKeyValue(std::string text, std::string& key, std::string& value) {
    Trim(&text, " ");
    if (!text.empty()) {
        if (text.front() == '{') {
            text.erase(0, 1);
        }
        if (!text.empty() && text.back() == '}') {
            text.pop_back();
        }
    }
    std::vector<std::string> pieces;
    SplitString(text, "=", pieces, true);
    if (pieces.size() == 2) {
        key = pieces[0];
        value = pieces[1];
    } else if (pieces.size() == 1) {
        key.clear();
        value = pieces[0];
    } else {
        key.clear();
        value.clear();
    }
    Trim(&key, " ");
    Trim(&key, "\"");
    Trim(&value, " ");
}

bool Pelago2Utility::IsNumberSequenceLess(const std::string& a, const std::string& b) {
    SequenceReader left(a);
    SequenceReader right(b);
    for (;;) {
        const int l = left.ReadInt();
        const int r = right.ReadInt();
        if (l != r) {
            return l < r;
        }
        const char ls = left.ReadChar();
        const char rs = right.ReadChar();
        if (ls == 0 && rs == 0) {
            return false;
        }
    }
}

std::string Pelago2Utility::ToString(int value, int width) {
    std::string digits =
        NumberText::Decimal(static_cast<int64_t>(value < 0 ? -static_cast<int64_t>(value) : value));
    std::string result;
    const int length = static_cast<int>(digits.size()) + (value < 0 ? 1 : 0);
    if (value < 0) {
        result += '-';  // the padding goes between the sign and the digits
    }
    if (width > length) {
        result.append(static_cast<std::size_t>(width - length), '0');
    }
    result += digits;
    return result;
}

std::string Pelago2Utility::ToString(unsigned short value) {
    return ToString(static_cast<int>(value), 0);
}

std::string Pelago2Utility::ToString(float value, int digits) {
    // A float is written through its double value, as a stream does.
    return NumberText::General(static_cast<double>(value), digits);
}

std::string Pelago2Utility::ToString(double value, int digits) {
    return NumberText::General(value, digits);
}

std::string Pelago2Utility::ToString(float value) {
    return ToString(value, FloatPrecision);
}

std::string Pelago2Utility::ToString(double value) {
    return ToString(value, DoublePrecision);
}

}  // namespace Vyrco::Pelago
