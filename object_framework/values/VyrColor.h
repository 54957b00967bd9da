#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vyrco::Reflection {
class TypeKey;
}  // namespace Vyrco::Reflection

namespace Vyrco::Graphics {

/// A colour of four 32-bit components (red, green, blue, alpha), the value type of colour fields.
///
/// The range 0-255 is the meaning of a component, not a check: nothing clamps or rejects other values, so
/// a colour read from a file keeps what the file said. A plain value: copied freely, never allocates
/// (except for its text). Any thread may use its own colours; the shared name tables are immutable.
class VyrColor {
public:
    /// Opaque black: red, green, blue 0, alpha 255.
    constexpr VyrColor() = default;
    /// The three components with alpha 255.
    constexpr VyrColor(int32_t r, int32_t g, int32_t b) : red_(r), green_(g), blue_(b) {}
    /// All four components, alpha first.
    constexpr VyrColor(int32_t a, int32_t r, int32_t g, int32_t b)
        : red_(r), green_(g), blue_(b), alpha_(a) {}
    /// From a packed ARGB value, each component its 8 bits.
    constexpr explicit VyrColor(uint32_t argb)
        : red_(static_cast<int32_t>((argb >> 16) & 0xFFu)),
          green_(static_cast<int32_t>((argb >> 8) & 0xFFu)),
          blue_(static_cast<int32_t>(argb & 0xFFu)),
          alpha_(static_cast<int32_t>(argb >> 24)) {}
    /// From the text form (see TryParse); a text that is not a colour gives all four components 0.
    explicit VyrColor(std::string_view text);

    /// The colour with all four components 0; views use it for objects that have no colour.
    static const VyrColor Empty;

    /// The predefined key of the colour type (TypeKeyOf<VyrColor>(), a class key). Any thread.
    static const Reflection::TypeKey& StaticTypeKey() noexcept;

    constexpr int32_t GetR() const { return red_; }
    constexpr int32_t GetG() const { return green_; }
    constexpr int32_t GetB() const { return blue_; }
    constexpr int32_t GetA() const { return alpha_; }
    constexpr void SetR(int32_t value) { red_ = value; }
    constexpr void SetG(int32_t value) { green_ = value; }
    constexpr void SetB(int32_t value) { blue_ = value; }
    constexpr void SetA(int32_t value) { alpha_ = value; }

    /// All four components equal.
    constexpr bool operator==(const VyrColor& other) const {
        return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_ && alpha_ == other.alpha_;
    }
    /// All four components 0.
    constexpr bool IsEmpty() const { return red_ == 0 && green_ == 0 && blue_ == 0 && alpha_ == 0; }

    /// (alpha << 24) | (red << 16) | (green << 8) | blue. Each component contributes its low 8 bits, so a
    /// component outside 0-255 cannot spill into its neighbours.
    constexpr uint32_t ToArgb() const {
        return (Low8(alpha_) << 24) | (Low8(red_) << 16) | (Low8(green_) << 8) | Low8(blue_);
    }
    /// (red << 24) | (green << 16) | (blue << 8) | alpha, each component its low 8 bits.
    constexpr uint32_t ToRgba() const {
        return (Low8(red_) << 24) | (Low8(green_) << 16) | (Low8(blue_) << 8) | Low8(alpha_);
    }

    /// The text form stored in files: the colour's name when the packed value has one ("Red",
    /// "Transparent"), else the components in decimal joined by ", ": red, green, blue when alpha is 255,
    /// otherwise alpha, red, green, blue. A colour with a component outside 0-255 is always written as
    /// numbers, so that it reads back unchanged.
    std::string ToString() const;

    /// Reads the text form: a colour name (exact, case-sensitive, "Color [Empty]" included), or three
    /// (red, green, blue; alpha 255) or four (alpha, red, green, blue) comma-separated 32-bit decimal
    /// numbers, each read like strtol (leading white space, optional sign, trailing characters ignored).
    /// Returns false and sets all four components of `color` to 0 when the text is none of these.
    static bool TryParse(std::string_view text, VyrColor& color);

private:
    static constexpr uint32_t Low8(int32_t component) { return static_cast<uint32_t>(component) & 0xFFu; }

    int32_t red_ = 0;
    int32_t green_ = 0;
    int32_t blue_ = 0;
    int32_t alpha_ = 255;
};

inline constexpr VyrColor VyrColor::Empty{0, 0, 0, 0};

}  // namespace Vyrco::Graphics
