#include "object_model/registration/RegisterAllObjectMetas.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterAllObjectMetas() {
    // The per-class registrations are added here, in their fixed order, as their classes are built.
    // None of the project model's classes exists yet, so none is registered.
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
