#include "object_model/registration/RegisterAllObjectMetas.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterAllObjectMetas() {
    // One call per entry of GetObjectMetaOrder, in that order, is added here as each class's
    // registration is built; FindUnregisteredObjectMetas lists the entries still missing. None of the
    // project model's classes exists yet, so none is registered.
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
