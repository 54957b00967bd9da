#include "core/utility/TwObjectUtility.h"

#include "core/utility/ChildObjectSearch.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

TwEmGlobalFolder* TwObjectUtility::GetGlobalFolder(Pelago2Object* object) {
    return FindChildObject<TwEmGlobalFolder>(object, false, false);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
