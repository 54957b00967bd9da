#pragma once

// The namespaces the core library reads its neighbours from. The framework and the object classes are
// reached unqualified from inside TwCore whichever namespace declares them (the global one or their
// own), so the core code does not change when they move.
namespace Vyrco::Pelago {}
namespace Vyrco::Zqv2::VyrTonweave::TwObjects {}
namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {}

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
using namespace Vyrco::Pelago;
using namespace Vyrco::Zqv2::VyrTonweave::TwObjects;
using namespace Vyrco::Zqv2::VyrTonweave::TwAttributes;
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
