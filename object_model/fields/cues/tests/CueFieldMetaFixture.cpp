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
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/ObjectMetaOrder.h"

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
    RegisterObjectMetas({"ITwEmTom", "ITwEmOmitable", "ITwEmLinkObjectState", "ITwEmTimelineParam",
                         "ITwEmFolder", "TwEmCueSynthActionTrackBase"});
}

void RegisterBusMapAndCategoryContainerMetas() {
    RegisterObjectMetas(
        {"TwEmBusMapOld", "TwEmBusMapRootFolder", "TwEmCategory", "TwEmCategoryFolder", "TwEmCategoryGroup"});
}

void RegisterCueFieldMetas() {
    RegisterObjectMetas({"TwEmCueSynth", "TwEmCueFolder", "TwEmCueFolderPrivate", "TwEmCueSynthActionTrack",
                         "TwEmCueSheet", "TwEmCueSheetFolder", "TwEmCueSheetSubFolder"});
    RegisterEmptyRecordsOfMissingBases();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
