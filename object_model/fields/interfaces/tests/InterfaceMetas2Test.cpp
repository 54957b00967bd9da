#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/base/ITwEmTimelineParam.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"
#include "object_model/fields/cues/CueFolderMetas.h"
#include "object_model/fields/cues/CueSheetMetas.h"
#include "object_model/fields/cues/CueSynthMeta.h"
#include "object_model/fields/interfaces/InterfaceMetas2.h"
#include "object_model/fields/interfaces/tests/InterfaceTestSupport.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tracks/ActionTrackMeta.h"
#include "object_model/registration/RegistrationCensus.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;

class InterfaceMetas2Test : public FieldMetaFixture {
protected:
    void SetUp() override {
        FieldMetaFixture::SetUp();
        RegisterCueFamilyInterfaces();
    }
};

struct ExpectedField {
    const char* key;
    bool persistent;
    bool omitIfDefault;
    bool writable;
};

struct InterfaceCase {
    TypeKey key;
    const char* typeName;
    std::vector<ExpectedField> fields;
};

std::vector<InterfaceCase> InterfaceCases() {
    return {
        {ITwEmDefaultDspSetting::StaticType(),
         "Vyrco.VyrTonweave.TwCore.ITwEmDefaultDspSetting",
         {{"DefaultMixer", true, true, true}}},
        {ITwEmFolder::StaticType(), "Vyrco.VyrTonweave.TwCore.ITwEmFolder", {}},
        {ITwEmLinkObjectState::StaticType(), "Vyrco.VyrTonweave.TwCore.ITwEmLinkObjectState", {}},
        {ITwEmOmitable::StaticType(), "Vyrco.VyrTonweave.TwCore.ITwEmOmitable", {{"Omit", true, true, true}}},
        {ITwEmTimebaseParam::StaticType(),
         "Vyrco.VyrTonweave.TwCore.ITwEmTimebaseParam",
         {{"Timebase", true, true, true},
          {"Bpm", true, true, true},
          {"BeatNumerator", true, true, true},
          {"BeatDenominator", true, true, true}}},
        {ITwEmTom::StaticType(), "Vyrco.VyrTonweave.TwCore.ITwEmTom", {}},
        {ITwEmVersionControl::StaticType(),
         "Vyrco.VyrTonweave.TwCore.ITwEmVersionControl",
         {{"FileManagedByVersionControl", false, false, false}}},
        {ITwEmTimelineParam::StaticType(),
         "Vyrco.VyrTonweave.TwCore.ITwEmTimelineParam",
         {{"IsExpandSubTrack", true, true, true},
          {"EnableSubTrack", true, true, true},
          {"Height", true, true, true}}},
    };
}

TEST_F(InterfaceMetas2Test, EachInterfaceIsAnInterfaceRecordWithItsFieldsAndNoFactory) {
    for (const InterfaceCase& c : InterfaceCases()) {
        SCOPED_TRACE(c.typeName);
        ASSERT_TRUE(IsClassRegistered(c.key));
        EXPECT_TRUE(IsInterfaceType(c.key));
        EXPECT_EQ(GetTypeName(c.key), c.typeName);
        EXPECT_FALSE(Pelago2ObjectFactory::IsRegistered(c.typeName));
        EXPECT_EQ(FindDefaultValueObject(c.key), nullptr);
        const ClassTypeInfo& info = GetClassTypeInfo(c.key);
        EXPECT_TRUE(info.GetBases().empty());
        ASSERT_EQ(info.GetOwn().GetFieldCount(), c.fields.size());
        for (const ExpectedField& expected : c.fields) {
            SCOPED_TRACE(expected.key);
            const Reflection::Field* field = info.GetOwn().FindOwnField(expected.key);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->IsPersistent(), expected.persistent);
            EXPECT_EQ(field->IsOmitIfDefault(), expected.omitIfDefault);
            EXPECT_TRUE(field->HasGetter());
            EXPECT_EQ(field->HasSetter(), expected.writable);
        }
    }
}

TEST_F(InterfaceMetas2Test, OmitIsShownInTheBuildCategoryAndSoIsTheInterface) {
    const ClassTypeInfo& info = GetClassTypeInfo(ITwEmOmitable::StaticType());
    const auto& classAttributes = info.GetOwn().GetAttributes();
    ASSERT_EQ(classAttributes.size(), 1u);
    ASSERT_EQ(classAttributes[0]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey());
    EXPECT_EQ(static_cast<const TwCategoryDisplayAttribute*>(classAttributes[0])->GetCategory(), 19);

    const auto& attributes = info.GetField("Omit").GetAttributes();
    ASSERT_EQ(attributes.size(), 2u);
    ASSERT_EQ(attributes[0]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey());
    EXPECT_EQ(static_cast<const TwCategoryDisplayAttribute*>(attributes[0])->GetCategory(), 19);
    ASSERT_EQ(attributes[1]->GetTypeKey(), TwFieldDisplayAttribute::StaticTypeKey());
    const auto* display = static_cast<const TwFieldDisplayAttribute*>(attributes[1]);
    EXPECT_EQ(display->GetDisplayName(), "Not include in build");
    EXPECT_EQ(display->GetToolTip(), "When set to True, Not include in build.");
}

TEST_F(InterfaceMetas2Test, InterfaceAccessorsReachTheInterfacePartOfARealObject) {
    // The interfaces sit behind the class chain of these objects: the fields must find them there.
    TwEmCueSynth synth;
    const ClassTypeInfo& omitable = GetClassTypeInfo(ITwEmOmitable::StaticType());
    omitable.GetField("Omit").SetValueAs<bool>(&synth, true);
    EXPECT_TRUE(static_cast<ITwEmOmitable&>(synth).GetOmit());
    EXPECT_TRUE(omitable.GetField("Omit").GetValueAs<bool>(&synth));

    TwEmCueSynthCue cue;
    const ClassTypeInfo& timebase = GetClassTypeInfo(ITwEmTimebaseParam::StaticType());
    EXPECT_DOUBLE_EQ(timebase.GetField("Bpm").GetValueAs<double>(&cue), 120.0);
    timebase.GetField("Bpm").SetValueAs<double>(&cue, 95.5);
    timebase.GetField("BeatNumerator").SetValueAs<int32_t>(&cue, 7);
    EXPECT_DOUBLE_EQ(static_cast<ITwEmTimebaseParam&>(cue).GetBpm(), 95.5);
    EXPECT_EQ(static_cast<ITwEmTimebaseParam&>(cue).GetBeatNumerator(), 7);
}

// True when some entry of the census names a base whose name holds name.
bool NamesBase(const std::vector<std::string>& missing, const std::string& name) {
    return std::any_of(missing.begin(), missing.end(), [&](const std::string& entry) {
        const auto arrow = entry.find(" -> ");
        return arrow != std::string::npos && entry.find(name, arrow) != std::string::npos;
    });
}

TEST_F(FieldMetaFixture, RegisteringTheInterfacesClearsThemFromTheCueClassesUnregisteredBases) {
    RegisterMetaTwEmCueSynth();
    RegisterMetaTwEmCueFolder();
    RegisterMetaTwEmCueFolderPrivate();
    RegisterMetaTwEmCueSynthActionTrack();
    RegisterMetaTwEmCueSheet();
    RegisterMetaTwEmCueSheetFolder();
    RegisterMetaTwEmCueSheetSubFolder();
    const char* const listed[] = {"ITwEmTom", "ITwEmLinkObjectState", "ITwEmOmitable", "ITwEmTimelineParam",
                                  "ITwEmFolder"};
    const std::vector<std::string> before = FindUnregisteredBases();
    for (const char* name : listed) {
        EXPECT_TRUE(NamesBase(before, name)) << name;
    }

    RegisterCueFamilyInterfaces();
    const std::vector<std::string> after = FindUnregisteredBases();
    for (const char* name : listed) {
        EXPECT_FALSE(NamesBase(after, name)) << name;
    }
    EXPECT_TRUE(IsDerivedFrom(TwEmCueSynth::StaticType(), ITwEmOmitable::StaticType()));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
