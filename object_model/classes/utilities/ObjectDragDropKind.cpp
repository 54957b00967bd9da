#include "object_model/classes/utilities/ObjectDragDropKind.h"

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/ClassAttributeLookup.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/classes/trisk/TwEmTrisk.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

using Vyrco::Zqv2::VyrTonweave::TwAttributes::GetClassDragDropKind;
using Vyrco::Zqv2::VyrTonweave::TwAttributes::TwDragDropAttribute;

// Kinds a TRISK takes by where it is referenced from.
constexpr int32_t kGlobalTriskKind = 33;
constexpr int32_t kReferenceTriskKind = 49;

}  // namespace

int32_t GetObjectDragDropKind(const Pelago2Object& object) {
    if (dynamic_cast<const TwEmDspFxBase*>(&object) != nullptr) {
        return TwDragDropAttribute::kDspEffectKind;
    }
    if (const auto* trisk = dynamic_cast<const TwEmTrisk*>(&object)) {
        switch (trisk->GetTriskReferenceType()) {
            case TwEmTrisk::TriskReferenceType::Global:
                return kGlobalTriskKind;
            case TwEmTrisk::TriskReferenceType::Reference:
                return kReferenceTriskKind;
            default:
                break;
        }
    }
    const TypeKey classKey = object.GetTypeKey();
    // A view may meet an object of a class nothing registered (a stand-in read from a newer file):
    // it drags like a class without attribute instead of throwing out of the view.
    if (!IsClassRegistered(classKey)) {
        return TwDragDropAttribute::kNoAttributeKind;
    }
    return GetClassDragDropKind(classKey);
}
