#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTimelineParam.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"
#include "object_model/classes/voices/TwEmCategoryHolder.h"
#include "object_model/classes/voices/TwEmVoiceParam.h"
#include "object_model/fields/busmaps/BusMapContainerMetas.h"
#include "object_model/fields/categories/CategoryMetas.h"
#include "object_model/fields/cues/CueFolderMetas.h"
#include "object_model/fields/cues/CueSheetMetas.h"
#include "object_model/fields/cues/CueSynthMeta.h"
#include "object_model/fields/interfaces/InterfaceMetas2.h"
#include "object_model/fields/tracks/ActionTrackBaseMeta.h"
#include "object_model/fields/tracks/ActionTrackMeta.h"
#include "object_model/registration/ClassMetaBuilder.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

namespace {

struct BaseRecord {
    TypeKey key;
    const char* typeName;
    bool isInterface;
};

void RegisterEmptyRecordsOfMissingBases() {
    const BaseRecord records[] = {
        {TwEmCategoryHolder::StaticType(), TwEmCategoryHolder::StaticTypeName(), false},
        {TwEmVoiceParam::StaticType(), TwEmVoiceParam::StaticTypeName(), false},
        {TwEmCueSynthActionTrackBase::StaticType(), TwEmCueSynthActionTrackBase::StaticTypeName(), false},
        {ITwEmFolder::StaticType(), ITwEmFolder::StaticTypeName(), true},
        {ITwEmTom::StaticType(), ITwEmTom::StaticTypeName(), true},
        {ITwEmOmitable::StaticType(), ITwEmOmitable::StaticTypeName(), true},
        {ITwEmLinkObjectState::StaticType(), ITwEmLinkObjectState::StaticTypeName(), true},
        {ITwEmTimelineParam::StaticType(), ITwEmTimelineParam::StaticTypeName(), true},
    };
    for (const BaseRecord& record : records) {
        if (!IsClassRegistered(record.key)) {
            ClassMetaBuilder(record.key, record.typeName, MetaContext::Plain(), record.isInterface)
                .Register();
        }
    }
}

}  // namespace

void RegisterActionTrackBaseMetas() {
    RegisterMetaITwEmTom();
    RegisterMetaITwEmOmitable();
    RegisterMetaITwEmLinkObjectState();
    RegisterMetaITwEmTimelineParam();
    RegisterMetaITwEmFolder();
    RegisterMetaTwEmCueSynthActionTrackBase();
}

void RegisterBusMapAndCategoryContainerMetas() {
    RegisterMetaTwEmBusMapOld();
    RegisterMetaTwEmBusMapRootFolder();
    RegisterMetaTwEmCategory();
    RegisterMetaTwEmCategoryFolder();
    RegisterMetaTwEmCategoryGroup();
}

void RegisterCueFieldMetas() {
    RegisterMetaTwEmCueSynth();
    RegisterMetaTwEmCueFolder();
    RegisterMetaTwEmCueFolderPrivate();
    RegisterMetaTwEmCueSynthActionTrack();
    RegisterMetaTwEmCueSheet();
    RegisterMetaTwEmCueSheetFolder();
    RegisterMetaTwEmCueSheetSubFolder();
    RegisterEmptyRecordsOfMissingBases();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
