#include <gtest/gtest.h>

#include <set>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/ITwEmTimelineParam.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"
#include "object_model/classes/voices/TwEmCategoryHolder.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;

constexpr const char* kTypeName = "Vyrco.VyrTonweave.TwCore.TwEmCueSynthActionTrackBase";

class ActionTrackBaseMetaTest : public ActionTrackBaseMetaFixture {};

// Keys of the table without a setter.
const std::set<std::string> kReadOnly = {
    "CanEditColor",   "RegisterdEncodedFileSize", "BiquadFreq",     "BusSendExName0",
    "BusSendExName1", "BusSendExName2",           "BusSendExName3", "BusSendExName4",
    "BusSendExName5", "BusSendExName6",           "BusSendExName7"};
// Keys neither stored nor omitted at default (besides the read-only ones).
const std::set<std::string> kKeptAtDefault = {"BusMap", "CueID", "PanElevationAngle", "PanElevationAngleRnd",
                                              "ScopeType"};

TEST_F(ActionTrackBaseMetaTest, OnlyTheColourIsStoredAndTheReadOnlyKeysHaveNoSetter) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCueSynthActionTrackBase::StaticType());
    EXPECT_EQ(info.GetOwn().GetFieldCount(), 73u);
    for (const std::string& key : info.GetOwn().GetFieldNames()) {
        SCOPED_TRACE(key);
        const Reflection::Field* field = info.GetOwn().FindOwnField(key);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->IsPersistent(), key == "ObjectColor");
        EXPECT_EQ(field->HasSetter(), kReadOnly.count(key) == 0);
        const bool omitted =
            key != "ObjectColor" && kReadOnly.count(key) == 0 && kKeptAtDefault.count(key) == 0;
        EXPECT_EQ(field->IsOmitIfDefault(), omitted);
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            field->GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
        if (display != nullptr) {
            EXPECT_EQ(display->GetPreset(), 0);
            if (key != "BusMap" && key != "CueID") {
                EXPECT_TRUE(display->GetDisplayName().isEmpty());
            }
            EXPECT_TRUE(display->GetToolTip().isEmpty());
        }
    }
    EXPECT_TRUE(info.GetOwn().HasField("IgnoreVeskExPlayer"));
    EXPECT_TRUE(info.GetOwn().HasField("LanguageName"));
}

TEST_F(ActionTrackBaseMetaTest, DisplayRowsKeepTheirSharedOrderNumbers) {
    struct Row {
        const char* key;
        int32_t order;
        int32_t width;
    };
    const Row rows[] = {{"BusMap", 37, 100},
                        {"CueID", 101, 120},
                        {"BusSendExName0", 39, 92},
                        {"BusSendExName1", 40, 92},
                        {"BusSendExName7", 52, 92},
                        {"BusSendEx0", 40, 74},
                        {"BusSendEx7", 54, 74},
                        {"PanElevationAngle", 1213, 140},
                        {"PanElevationAngleRnd", 1213, 140},
                        {"CenterVolume", 1212, 140},
                        {"LFEVolume", 1212, 140},
                        {"MultiplePlaybackProhibitionTime", 1051, 100}};
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCueSynthActionTrackBase::StaticType());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            info.GetFieldAttribute(row.key, TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetOrder(), row.order);
        EXPECT_EQ(display->GetWidth(), row.width);
    }
    const auto& busMap = info.GetField("BusMap").GetAttributes();
    ASSERT_EQ(busMap.size(), 3u);
    EXPECT_EQ(busMap[0]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey());
    EXPECT_EQ(static_cast<const TwCategoryDisplayAttribute*>(busMap[0])->GetCategory(), 33);
    EXPECT_EQ(static_cast<const TwFieldDisplayAttribute*>(busMap[1])->GetDisplayName(), "BusMap");
    ASSERT_EQ(busMap[2]->GetTypeKey(), TwFieldEditorAttribute::StaticTypeKey());
    EXPECT_TRUE(static_cast<const TwFieldEditorAttribute*>(busMap[2])->IsReadOnly());
    EXPECT_EQ(info.GetField("ScopeType").GetAttributes().size(), 0u);
}

TEST_F(ActionTrackBaseMetaTest, BasesStartWithTheCueSynthAndLeaveOutCategoryHolderAndTimeline) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCueSynthActionTrackBase::StaticType());
    ASSERT_EQ(info.GetBases().size(), 8u);
    EXPECT_EQ(info.GetBases()[0]->GetTypeKey(), TwEmCueSynth::StaticType());
    for (const MetaInfo* base : info.GetBases()) {
        EXPECT_NE(base->GetTypeKey(), TwEmCategoryHolder::StaticType());
        EXPECT_NE(base->GetTypeKey(), ITwEmTimelineParam::StaticType());
    }
    const auto& attributes = info.GetOwn().GetAttributes();
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_EQ(static_cast<const TwCategoryDisplayAttribute*>(attributes[0])->GetCategory(), 37);
}

TEST_F(ActionTrackBaseMetaTest, SurvivesTheRoundTripAndEqualsItsDefaultObject) {
    const Pelago2RoundTripReport report = Pelago2RoundTripClass(TwEmCueSynthActionTrackBase::StaticType());
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_GE(report.fieldsChecked, 1);

    auto object = CreateByName(kTypeName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeName(), std::string(kTypeName));
    const Pelago2Object* defaults = FindDefaultValueObject(object->GetTypeKey());
    ASSERT_NE(defaults, nullptr);
    ASSERT_NE(defaults, object.get());
    EXPECT_EQ(WriteXml(object.get()), WriteXml(const_cast<Pelago2Object*>(defaults)));
    const Reflection::Field& color = GetClassTypeInfo(object->GetTypeKey()).GetField("ObjectColor");
    EXPECT_EQ(color.GetValueAs<VyrColor>(object.get()), color.GetValueAs<VyrColor>(defaults));
}

// Every action track writes its colour and none of the voice parameters it inherits, whatever they hold.
TEST_F(ActionTrackBaseMetaTest, ActionTracksWriteTheColourButNoInheritedParameter) {
    for (const char* typeName : {kTypeName, "Vyrco.VyrTonweave.TwCore.TwEmCueSynthActionTrack"}) {
        SCOPED_TRACE(typeName);
        auto object = CreateByName(typeName);
        ASSERT_NE(object, nullptr);
        auto* track = dynamic_cast<TwEmCueSynthActionTrackBase*>(object.get());
        ASSERT_NE(track, nullptr);
        track->SetVolume(0.25f);
        track->SetPanAngle(45.0f);
        track->SetBusSendEx3(0.5f);
        track->SetPlaybackRatio(2.0);
        track->SetUserData("kept out");
        const std::string xml = WriteXml(object.get());
        EXPECT_TRUE(WritesKey(xml, "ObjectColor")) << xml;
        const ClassTypeInfo& own = GetClassTypeInfo(TwEmCueSynthActionTrackBase::StaticType());
        const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
        for (const std::string& key : own.GetOwn().GetFieldNames()) {
            // A kind of track may describe a key of its own again (the action track its scope).
            const bool ownOfKind = &info != &own && info.GetOwn().FindOwnField(key) != nullptr;
            if (key != "ObjectColor" && !ownOfKind) {
                EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
                EXPECT_FALSE(info.GetField(key).IsPersistent()) << key;
            }
        }
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
