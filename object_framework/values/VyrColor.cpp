#include "object_framework/values/VyrColor.h"

#include "object_framework/reflection/TypeKey.h"
#include "object_framework/values/ColorNames.h"
#include "object_framework/values/NumberText.h"

namespace Vyrco::Graphics {

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

bool InByteRange(int32_t component) {
    return component >= 0 && component <= 255;
}

}  // namespace

const TypeKey& VyrColor::StaticTypeKey() noexcept {
    return TypeKeyOf<VyrColor>();
}

}  // namespace Vyrco::Graphics

namespace Vyrco::Reflection {

// Declared with the other predefined keys; defined here, where the type is complete.
const TypeKey& TypeKey::Color() noexcept {
    return TypeKeyOf<Graphics::VyrColor>();
}

}  // namespace Vyrco::Reflection

namespace Vyrco::Graphics {

VyrColor::VyrColor(std::string_view text) {
    TryParse(text, *this);
}

std::string VyrColor::ToString() const {
    // A name stands only for components within 0-255; otherwise the low 8 bits of a component such as
    // 511 would pick a name that reads back as a different colour.
    if (InByteRange(red_) && InByteRange(green_) && InByteRange(blue_) && InByteRange(alpha_)) {
        const auto& names = ArgbToColorName();
        const auto found = names.find(ToArgb());
        if (found != names.end()) {
            return found->second;
        }
    }
    std::string text;
    if (alpha_ != 255) {
        NumberText::AppendDecimal(text, int64_t{alpha_});
        text += ", ";
    }
    NumberText::AppendDecimal(text, int64_t{red_});
    text += ", ";
    NumberText::AppendDecimal(text, int64_t{green_});
    text += ", ";
    NumberText::AppendDecimal(text, int64_t{blue_});
    return text;
}

bool VyrColor::TryParse(std::string_view text, VyrColor& color) {
    const auto& names = ColorNameToArgb();
    const auto named = names.find(text);
    if (named != names.end()) {
        color = VyrColor(named->second);
        return true;
    }
    color = Empty;
    if (text.empty()) {
        return false;
    }
    // Up to four comma-separated parts; a fifth part means the text is no colour.
    int32_t parts[4] = {};
    size_t count = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view part =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (count == 4 || NumberText::ReadInt32(part, parts[count]) != NumberText::ReadStatus::Ok) {
            return false;
        }
        ++count;
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (count == 3) {
        color = VyrColor(parts[0], parts[1], parts[2]);
        return true;
    }
    if (count == 4) {
        color = VyrColor(parts[0], parts[1], parts[2], parts[3]);
        return true;
    }
    return false;
}

}  // namespace Vyrco::Graphics
