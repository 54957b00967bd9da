#pragma once

// The namespaces the core library reads its neighbours from. The framework and the object classes are
// reached unqualified from inside TwCore whichever namespace declares them (the global one or their
// own), so the core code does not change when they move.
namespace Vyrco::Pelago {}
namespace Vyrco::Pelago::Undo {}
namespace Vyrco::Reflection {}
namespace Vyrco::Core {}
namespace Vyrco::Graphics {}
namespace Vyrco::Zqv2::VyrTonweave::TwObjects {}
namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {}

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
using namespace Vyrco::Pelago;
using namespace Vyrco::Pelago::Undo;
using namespace Vyrco::Reflection;
using namespace Vyrco::Core;
using namespace Vyrco::Graphics;
using namespace Vyrco::Zqv2::VyrTonweave::TwObjects;
using namespace Vyrco::Zqv2::VyrTonweave::TwAttributes;
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
