#include "object_model/fields/tests/FieldMetaFixture.h"

#include "object_model/registration/ObjectMetaOrder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

void RegisterDescribedFieldMetas() {
    // From the TRISK classes through the bus-map folder, the order runs over exactly the families
    // described first.
    RegisterObjectMetaRange("TwEmTrisk", "TwEmBusMapFolder");
    // The interfaces those classes list, and the first base of the beat-sync parameter, which is
    // registered with another family.
    RegisterObjectMetas(
        {"ITwEmBusMapReferenceObject", "ITwEmColor", "ITwEmFileInfo", "ITwEmOwnerBlock", "TwEmSyncParam"});
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
