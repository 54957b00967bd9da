#include "object_model/fields/tests/FieldMetaFixture.h"

#include "object_model/fields/base/BaseMetas.h"
#include "object_model/fields/busmaps/BusMapMetas.h"
#include "object_model/fields/interfaces/InterfaceMetas.h"
#include "object_model/fields/project/UserFileMetas.h"
#include "object_model/fields/trisk/TriskControlMetas.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

void RegisterDescribedFieldMetas() {
    RegisterMetaTwEmTriskControl();
    RegisterMetaTwEmTriskControlFolder();
    RegisterMetaTwEmTnwvUserFile();
    RegisterMetaTwEmTnwvUserPelago();
    RegisterMetaTwEmTnwvUserPelagoGroup();
    RegisterMetaTwEmTonweaveV2Root();
    RegisterMetaTwEmBase();
    RegisterMetaTwEmBaseFolder();
    RegisterMetaTwEmBasePresetFolder();
    RegisterMetaTwEmBusMap();
    RegisterMetaTwEmBusMapFolder();
    RegisterMetaITwEmBusMapReferenceObject();
    RegisterMetaITwEmColor();
    RegisterMetaITwEmFileInfo();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
