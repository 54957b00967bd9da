#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/classes/base/ITwEmTimelineParam.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"
#include "object_model/classes/voices/TwEmCategoryHolder.h"
#include "object_model/classes/voices/TwEmVoiceParam.h"
#include "object_model/fields/cues/CueFolderMetas.h"
#include "object_model/fields/cues/CueSheetMetas.h"
#include "object_model/fields/cues/CueSynthMeta.h"
#include "object_model/fields/interfaces/tests/InterfaceTestSupport.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tracks/ActionTrackBaseMeta.h"
#include "object_model/fields/tracks/ActionTrackMeta.h"
#include "object_model/fields/voices/CategoryHolderMeta.h"
#include "object_model/fields/voices/VoiceParamMeta.h"
#include "object_model/registration/RegistrationCensus.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// The cue-sheet family with every base it lists really described (no stand-in records).
class CueBasesRegisteredTest : public FieldMetaFixture {
protected:
    void SetUp() override {
        FieldMetaFixture::SetUp();
        RegisterCueFamilyInterfaces();
        RegisterMetaTwEmCategoryHolder();
        RegisterMetaTwEmVoiceParam();
        RegisterMetaTwEmCueSynth();
        RegisterMetaTwEmCueFolder();
        RegisterMetaTwEmCueFolderPrivate();
        RegisterMetaTwEmCueSynthActionTrackBase();
        RegisterMetaTwEmCueSynthActionTrack();
        RegisterMetaTwEmCueSheet();
        RegisterMetaTwEmCueSheetFolder();
        RegisterMetaTwEmCueSheetSubFolder();
    }
};

TEST_F(CueBasesRegisteredTest, EveryListedBaseIsRegistered) {
    for (const std::string& entry : FindUnregisteredBases()) {
        ADD_FAILURE() << "unregistered base: " << entry;
    }
    for (const TypeKey& key : {TwEmCategoryHolder::StaticType(), TwEmVoiceParam::StaticType(),
                               TwEmCueSynthActionTrackBase::StaticType(), ITwEmTimelineParam::StaticType()}) {
        EXPECT_TRUE(IsClassRegistered(key)) << key.GetDebugName();
    }
}

// With the real bases the cue classes carry the voice parameters; every one still round-trips and a
// fresh object still equals its class's default object.
TEST_F(CueBasesRegisteredTest, CueClassesRoundTripWithTheirRealBases) {
    for (const char* typeName :
         {"Vyrco.VyrTonweave.TwCore.TwEmCueSynth", "Vyrco.VyrTonweave.TwCore.TwEmCueFolder",
          "Vyrco.VyrTonweave.TwCore.TwEmCueSynthActionTrack", "Vyrco.VyrTonweave.TwCore.TwEmCueSheet",
          "Vyrco.VyrTonweave.TwCore.TwEmCueSynthActionTrackBase",
          "Vyrco.VyrTonweave.TwCore.TwEmVoiceParam"}) {
        SCOPED_TRACE(typeName);
        const TypeKey& key = FindTypeKeyByName(typeName);
        ASSERT_TRUE(IsClassRegistered(key));
        const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
        EXPECT_TRUE(report.Ok()) << report.ToString();
    }
    auto synth = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmCueSynth");
    ASSERT_NE(synth, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(synth->GetTypeKey());
    EXPECT_TRUE(info.GetField("PanAngle").IsPersistent());
    EXPECT_TRUE(info.GetField("Category3").IsPersistent());
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
