#pragma once

namespace Vyrco::Pelago {

// Texts that the variant raises (as std::runtime_error). Callers compare and log them; keep them
// byte-exact.
namespace VariantMessages {

inline constexpr const char* kInvalidTypeConversion = "Invalid type conversion in variant";

}  // namespace VariantMessages

}  // namespace Vyrco::Pelago
