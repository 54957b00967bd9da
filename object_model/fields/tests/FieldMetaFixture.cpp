#include "object_model/fields/tests/FieldMetaFixture.h"

#include "object_model/fields/base/BaseMetas.h"
#include "object_model/fields/beatsync/BeatSyncMetas.h"
#include "object_model/fields/blocks/BlockMetas.h"
#include "object_model/fields/bookmarks/BookMarkMetas.h"
#include "object_model/fields/busmaps/BusMapMetas.h"
#include "object_model/fields/interfaces/InterfaceMetas.h"
#include "object_model/fields/project/UserFileMetas.h"
#include "object_model/fields/trisk/TriskControlMetas.h"
#include "object_model/fields/trisk/TriskMetas.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

void RegisterDescribedFieldMetas() {
    RegisterMetaTwEmTrisk();
    RegisterMetaTwEmTriskControl();
    RegisterMetaTwEmTriskControlFolder();
    RegisterMetaTwEmTriskGraph();
    RegisterMetaTwEmTriskLink();
    RegisterMetaTwEmTnwvUserFile();
    RegisterMetaTwEmTnwvUserPelago();
    RegisterMetaTwEmTnwvUserPelagoGroup();
    RegisterMetaTwEmTonweaveV2Root();
    RegisterMetaTwEmBase();
    RegisterMetaTwEmBaseFolder();
    RegisterMetaTwEmBasePreset();
    RegisterMetaTwEmBasePresetFolder();
    RegisterMetaTwEmBeatSync();
    RegisterMetaTwEmBeatSyncParam();
    RegisterMetaTwEmBlock();
    RegisterMetaTwEmBlockDest();
    RegisterMetaTwEmBlockDestFolder();
    RegisterMetaTwEmBookMark();
    RegisterMetaTwEmBookMarkFolder();
    RegisterMetaTwEmBuildCueInfo();
    RegisterMetaTwEmBusMap();
    RegisterMetaTwEmBusMapTriskGraph();
    RegisterMetaTwEmBusMapCustom();
    RegisterMetaTwEmBusMapFolder();
    RegisterMetaITwEmBusMapReferenceObject();
    RegisterMetaITwEmColor();
    RegisterMetaITwEmFileInfo();
    // Registered with another family; needed here as the first base of the beat-sync parameter.
    RegisterMetaTwEmSyncParam();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
