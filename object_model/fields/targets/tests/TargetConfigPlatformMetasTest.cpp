#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigFolder.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/fields/targets/tests/TargetFieldMetaFixture.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwObjectDisplayAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using TargetConfigPlatformTest = TargetFieldMetaFixture;

std::string Stored(const char* className) {
    return std::string("Vyrco.VyrTonweave.TwCore.") + className;
}

struct PlatformHeader {
    const char* className;
    const char* name;
    int32_t order;
    std::size_t attributeCount;
    std::vector<const char*> ownKeys;
};

const PlatformHeader kPlatforms[] = {
    {"TwEmTargetConfigAndroid",
     "Android",
     8,
     4,
     {"KlqmxPlaybackRate", "ForceResamplingRate", "ForceResamplingRateEnableFlag", "DownMixMode"}},
    {"TwEmTargetConfigiPhone",
     "iPhone",
     10,
     4,
     {"KlqmxPlaybackRate", "ForceResamplingRate", "ForceResamplingRateEnableFlag", "DownMixMode"}},
    {"TwEmTargetConfigMacOSX", "MacOSX", 11, 4, {}},
    {"TwEmTargetConfigPc", "PC", 12, 4, {"EncodeType", "EncodeTypeStm", "ForceResamplingRate"}},
    {"TwEmTargetConfigPs4",
     "PS4/PS5",
     13,
     4,
     {"EncodeType", "EncodeTypeStm", "TargetUniqueEncodeType1", "TargetUniqueEncodeType2",
      "TargetUniqueEncodeType3", "TargetUniqueEncodeType4", "TargetUniqueEncodeType5",
      "TargetUniqueEncodeType6", "TargetUniqueEncodeType7", "TargetUniqueEncodeType8", "ForceResamplingRate",
      "EnablePersonalOutput"}},
    {"TwEmTargetConfigPublic",
     "Public",
     14,
     4,
     {"EncodeType", "EncodeTypeStm", "KlqmxPlaybackRate", "ForceResamplingRate",
      "ForceResamplingRateEnableFlag", "EncryptionKeyType", "KeyCode", "DownMixMode"}},
    {"TwEmTargetConfigSwitch",
     "Switch",
     15,
     4,
     {"EncodeType", "EncodeTypeStm", "TargetUniqueEncodeType1", "TargetUniqueEncodeType2",
      "TargetUniqueEncodeType3", "TargetUniqueEncodeType4", "TargetUniqueEncodeType5",
      "TargetUniqueEncodeType6", "TargetUniqueEncodeType7", "TargetUniqueEncodeType8",
      "ForceResamplingRate"}},
    {"TwEmTargetConfigWebGl",
     "WebGL",
     16,
     5,
     {"StreamType", "EncodeType", "EncodeTypeStm", "TargetUniqueEncodeType1", "TargetUniqueEncodeType2",
      "TargetUniqueEncodeType3", "TargetUniqueEncodeType4", "TargetUniqueEncodeType5",
      "TargetUniqueEncodeType6", "TargetUniqueEncodeType7", "TargetUniqueEncodeType8"}},
    {"TwEmTargetConfigXboxOne",
     "Xbox One/Series",
     17,
     4,
     {"CanDisplay", "EncodeType", "EncodeTypeStm", "ForceResamplingRate"}},
};

class PlatformHeaderTest : public TargetFieldMetaFixture,
                           public ::testing::WithParamInterface<PlatformHeader> {};

TEST_P(PlatformHeaderTest, ListsEveryAncestorAndShowsItsPlatform) {
    const PlatformHeader& platform = GetParam();
    const ClassTypeInfo& info = GetClassTypeInfo(FindTypeKeyByName(Stored(platform.className)));
    EXPECT_EQ(
        info.GetOwn().GetBases(),
        (std::vector<TypeKey>{TwEmTargetConfigBase::StaticType(), TwEmWaveformEncodeParamCommon::StaticType(),
                              TwEmBase::StaticType(), ITwEmDefaultDspSetting::StaticType()}));
    const std::vector<Attribute*>& attributes = info.GetOwn().GetAttributes();
    ASSERT_EQ(attributes.size(), platform.attributeCount);
    EXPECT_EQ(static_cast<const LocalizeTextAttribute*>(attributes[0])->GetDefaultTextUtf8(), platform.name);
    const auto* display = static_cast<const TwObjectDisplayAttribute*>(attributes[1]);
    EXPECT_EQ(display->GetOrder(), platform.order);
    EXPECT_EQ(display->GetSecondValue(), 100);
    EXPECT_EQ(display->GetDisplayName().toStdString(), platform.name);
    EXPECT_EQ(static_cast<const TwAttributes::TwDragDropAttribute*>(attributes[2])->GetKind(), 1);
    EXPECT_EQ(static_cast<const TwAttributes::TwListDisplayAttribute*>(attributes[3])->GetClasses(),
              std::vector<TypeKey>{TwEmTargetConfigBase::StaticType()});

    std::vector<std::string> keys = info.GetOwn().GetFieldNames();
    std::vector<std::string> expected(platform.ownKeys.begin(), platform.ownKeys.end());
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformHeaderTest, ::testing::ValuesIn(kPlatforms),
                         [](const ::testing::TestParamInfo<PlatformHeader>& info) {
                             return std::string(info.param.className);
                         });

// What each platform's codec lists offer, base filters and its own together.
TEST_F(TargetConfigPlatformTest, CodecListsOfferThePlatformsOwnCodecs) {
    const struct {
        const char* className;
        const char* key;
        int32_t value;
        bool offered;
    } rows[] = {
        {"TwEmTargetConfigPc", "EncodeType", 1, true},
        {"TwEmTargetConfigPc", "EncodeType", 6, true},
        {"TwEmTargetConfigPc", "EncodeType", 27, false},
        {"TwEmTargetConfigPc", "EncodeType", 25, false},
        {"TwEmTargetConfigWebGl", "EncodeType", 27, true},
        {"TwEmTargetConfigWebGl", "EncodeTypeStm", 27, true},
        {"TwEmTargetConfigWebGl", "TargetUniqueEncodeType6", 27, true},
        {"TwEmTargetConfigWebGl", "EncodeType", 1, false},
        {"TwEmTargetConfigWebGl", "EncodeTypeStm", 3, false},
        {"TwEmTargetConfigWebGl", "TargetUniqueEncodeType2", 6, false},
        {"TwEmTargetConfigWebGl", "EncodeType", 0, false},
        {"TwEmTargetConfigWebGl", "EncodeType", 28, false},
        {"TwEmTargetConfigWebGl", "StreamType", 3, false},
        {"TwEmTargetConfigWebGl", "StreamType", 0, false},
        {"TwEmTargetConfigWebGl", "StreamType", 1, true},
        {"TwEmTargetConfigPs4", "EncodeType", 25, true},
        {"TwEmTargetConfigPs4", "TargetUniqueEncodeType8", 25, true},
        {"TwEmTargetConfigPs4", "EncodeTypeStm", 22, false},
        {"TwEmTargetConfigPs4", "EncodeType", 0, false},
        {"TwEmTargetConfigSwitch", "EncodeType", 22, true},
        {"TwEmTargetConfigSwitch", "TargetUniqueEncodeType1", 22, true},
        {"TwEmTargetConfigSwitch", "EncodeType", 25, false},
        {"TwEmTargetConfigXboxOne", "EncodeType", 22, false},
        {"TwEmTargetConfigXboxOne", "EncodeType", 25, false},
        {"TwEmTargetConfigXboxOne", "EncodeType", 26, false},
        {"TwEmTargetConfigXboxOne", "TargetUniqueEncodeType3", 28, false},
        {"TwEmTargetConfigPublic", "EncodeType", 26, false},
        {"TwEmTargetConfigAndroid", "StreamType", 3, true},
    };
    for (const auto& row : rows) {
        const ClassTypeInfo& info = GetClassTypeInfo(FindTypeKeyByName(Stored(row.className)));
        const std::vector<int32_t> offered = OfferedValues(info, row.key);
        EXPECT_EQ(std::find(offered.begin(), offered.end(), row.value) != offered.end(), row.offered)
            << row.className << " " << row.key << " " << row.value;
    }
}

// Fresh objects: which platform-specific codec slots are written although they hold their default.
TEST_F(TargetConfigPlatformTest, UniqueCodecSlotsWrittenAtTheirDefault) {
    const struct {
        const char* className;
        std::vector<int> writtenSlots;
    } rows[] = {
        {"TwEmTargetConfigPs4", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"TwEmTargetConfigSwitch", {}},
        {"TwEmTargetConfigWebGl", {1}},
        {"TwEmTargetConfigXboxOne", {}},
        {"TwEmTargetConfigPc", {}},
    };
    for (const auto& row : rows) {
        auto object = CreateByName(Stored(row.className).c_str());
        const std::string xml = WriteXml(object.get());
        for (int slot = 1; slot <= 8; ++slot) {
            const bool expected =
                std::find(row.writtenSlots.begin(), row.writtenSlots.end(), slot) != row.writtenSlots.end();
            EXPECT_EQ(WritesKey(xml, "TargetUniqueEncodeType" + std::to_string(slot)), expected)
                << row.className << " slot " << slot << "\n"
                << xml;
        }
    }
}

TEST_F(TargetConfigPlatformTest, PersonalOutputIsWrittenOnlyWhenSwitchedOnAndReadBack) {
    auto object = CreateByName(Stored("TwEmTargetConfigPs4").c_str());
    auto* ps = static_cast<TwEmTargetConfigPs4*>(object.get());
    EXPECT_FALSE(WritesKey(WriteXml(object.get()), "EnablePersonalOutput"));
    ps->SetEnablePersonalOutput(true);
    const std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" EnablePersonalOutput=\"True\""), std::string::npos) << xml;
    const ReadBack read(xml);
    ASSERT_NE(read.Object(), nullptr);
    EXPECT_TRUE(static_cast<TwEmTargetConfigPs4*>(read.Object())->GetEnablePersonalOutput());
    EXPECT_EQ(read.Errors(), 0);

    const ClassTypeInfo& info = GetClassTypeInfo(TwEmTargetConfigPs4::StaticType());
    const auto* display = static_cast<const TwFieldDisplayAttribute*>(
        info.GetFieldAttribute("EnablePersonalOutput", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(), "Personal Output");
    EXPECT_EQ(display->GetPreset(), 9);
    EXPECT_EQ(info.GetField("EnablePersonalOutput").GetAttributes()[0]->GetTypeKey(),
              TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey());
}

TEST_F(TargetConfigPlatformTest, XboxReadsItsOwnDisplayFlagAndNeverStoresIt) {
    auto object = CreateByName(Stored("TwEmTargetConfigXboxOne").c_str());
    auto* xbox = static_cast<TwEmTargetConfigXboxOne*>(object.get());
    static_cast<TwEmTargetConfigBase*>(xbox)->SetCanDisplay(true);
    const ClassTypeInfo& info = GetClassTypeInfo(xbox->GetTypeKey());
    const Reflection::Field& field = info.GetField("CanDisplay");
    EXPECT_FALSE(field.HasSetter());
    EXPECT_EQ(Pelago2Converter::ToString(xbox, field), "False");
    EXPECT_FALSE(WritesKey(WriteXml(object.get()), "CanDisplay"));
}

// A platform's own field and the base's field of the same key reach the one stored value, and the
// platform's attribute-less field keeps the base's presentation.
TEST_F(TargetConfigPlatformTest, PlatformAndBaseFieldsOfOneKeyShareTheValueAndThePresentation) {
    auto object = CreateByName(Stored("TwEmTargetConfigAndroid").c_str());
    const ClassTypeInfo& android = GetClassTypeInfo(object->GetTypeKey());
    const ClassTypeInfo& base = GetClassTypeInfo(TwEmTargetConfigBase::StaticType());
    const Reflection::Field& own = android.GetField("ForceResamplingRate");
    const Reflection::Field& inherited = base.GetField("ForceResamplingRate");
    EXPECT_NE(&own, &inherited);
    EXPECT_TRUE(own.GetAttributes().empty());
    ASSERT_TRUE(Pelago2Converter::Convert(object.get(), own, "24000"));
    EXPECT_EQ(Pelago2Converter::ToString(object.get(), inherited), "24000");
    ASSERT_TRUE(Pelago2Converter::Convert(object.get(), inherited, "16000"));
    EXPECT_EQ(static_cast<TwEmTargetConfigBase*>(object.get())->GetForceResamplingRate(), 16000u);
    const auto* display = static_cast<const TwFieldDisplayAttribute*>(
        android.GetFieldAttribute("ForceResamplingRate", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(), "Forced Resampling Rate");
}

// The default mixer is kept in the object's interface part, whichever class's record the field comes from.
TEST_F(TargetConfigPlatformTest, DefaultMixerFieldSetsTheInterfacePart) {
    auto mixer = std::make_unique<TwEmDspSetting>();
    TwEmDspSetting* setting = mixer.get();
    for (const char* className :
         {"TwEmTargetConfigSwitch", "TwEmTargetConfigMacOSX", "TwEmTargetConfigBase"}) {
        auto object = CreateByName(Stored(className).c_str());
        const Reflection::Field& field = GetClassTypeInfo(object->GetTypeKey()).GetField("DefaultMixer");
        field.SetValueAs<TwEmDspSetting*>(object.get(), setting);
        const auto* part = dynamic_cast<const ITwEmDefaultDspSetting*>(object.get());
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetDefaultMixer(), setting) << className;
        EXPECT_EQ(field.GetValueAs<TwEmDspSetting*>(object.get()), setting) << className;
    }
}

TEST_F(TargetConfigPlatformTest, PublicHidesItsEncryptionSettingsButStoresThem) {
    const struct {
        const char* className;
        int32_t typePreset;
        int32_t keyPreset;
    } rows[] = {
        {"TwEmTargetConfigPublic", 0, 0}, {"TwEmTargetConfigPc", 15, 65}, {"TwEmTargetConfigSwitch", 15, 65}};
    for (const auto& row : rows) {
        const ClassTypeInfo& info = GetClassTypeInfo(FindTypeKeyByName(Stored(row.className)));
        const auto preset = [&info](const char* key) {
            return static_cast<const TwFieldDisplayAttribute*>(
                       info.GetFieldAttribute(key, TwFieldDisplayAttribute::StaticTypeKey()))
                ->GetPreset();
        };
        EXPECT_EQ(preset("EncryptionKeyType"), row.typePreset) << row.className;
        EXPECT_EQ(preset("KeyCode"), row.keyPreset) << row.className;
        const auto* category = static_cast<const TwAttributes::TwCategoryDisplayAttribute*>(
            info.GetFieldAttribute("KeyCode", TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(category->GetCategory(), 48);
    }
    auto object = CreateByName(Stored("TwEmTargetConfigPublic").c_str());
    static_cast<TwEmTargetConfigBase*>(object.get())->SetKeyCode(123456789012345ull);
    const std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" KeyCode=\"123456789012345\""), std::string::npos) << xml;
    const ReadBack read(xml);
    ASSERT_NE(read.Object(), nullptr);
    EXPECT_EQ(static_cast<TwEmTargetConfigBase*>(read.Object())->GetKeyCode(), 123456789012345ull);
}

TEST_F(TargetConfigPlatformTest, FolderOffersEightPlatformsWithWebGlBehindTheAacEncoder) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmTargetConfigFolder::StaticType());
    EXPECT_EQ(info.GetOwn().GetFieldCount(), 0u);
    EXPECT_EQ(info.GetOwn().GetBases(),
              (std::vector<TypeKey>{TwEmBaseFolder::StaticType(), TwEmBase::StaticType()}));
    const std::vector<Attribute*>& attributes = info.GetOwn().GetAttributes();
    ASSERT_EQ(attributes.size(), 12u);
    EXPECT_EQ(static_cast<const LocalizeTextAttribute*>(attributes[0])->GetDefaultTextUtf8(),
              "TargetConfigs");
    EXPECT_EQ(static_cast<const TwObjectDisplayAttribute*>(attributes[1])->GetOrder(), 7);
    EXPECT_EQ(static_cast<const TwAttributes::TwDragDropAttribute*>(attributes[2])->GetKind(), 0);
    const struct {
        TypeKey child;
        const char* text;
        const char* feature;
    } entries[] = {
        {TwEmTargetConfigPc::StaticType(), "Create TargetConfig \"PC\"", ""},
        {TwEmTargetConfigPs4::StaticType(), "Create TargetConfig \"PS4/PS5\"", ""},
        {TwEmTargetConfigXboxOne::StaticType(), "Create TargetConfig \"Xbox One/Series\"", ""},
        {TwEmTargetConfigSwitch::StaticType(), "Create TargetConfig \"Switch\"", ""},
        {TwEmTargetConfigiPhone::StaticType(), "Create TargetConfig \"iPhone\"", ""},
        {TwEmTargetConfigAndroid::StaticType(), "Create TargetConfig \"Android\"", ""},
        {TwEmTargetConfigWebGl::StaticType(), "Create TargetConfig \"Web GL\"", "AacEncoderPlugin"},
        {TwEmTargetConfigPublic::StaticType(), "Create TargetConfig \"Public\"", ""},
    };
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE(entries[i].text);
        ASSERT_EQ(attributes[4 + i]->GetTypeKey(), TwCreateAttribute::StaticTypeKey());
        const auto* entry = static_cast<const TwCreateAttribute*>(attributes[4 + i]);
        EXPECT_EQ(entry->GetChildClass(), entries[i].child);
        EXPECT_EQ(entry->GetDefaultTextUtf8(), entries[i].text);
        EXPECT_EQ(entry->GetFeatureName(), entries[i].feature);
        EXPECT_TRUE(entry->IsOfferedFor(1));
        EXPECT_TRUE(entry->IsEnabled());
        EXPECT_TRUE(entry->IsVisible());
        EXPECT_EQ(entry->GetMaximumCount(), -1);
        EXPECT_NE(entry->GetChildClass(), TwEmTargetConfigMacOSX::StaticType());
    }
}

using TranslatedTargetConfigTest = TranslatedTargetFieldMetaFixture;

TEST_F(TranslatedTargetConfigTest, TextsAreTranslatedInTheirClassContextsExceptTheFixedOnes) {
    const std::string prefix = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::";
    const auto objectName = [](const char* className) {
        const ClassTypeInfo& info = GetClassTypeInfo(FindTypeKeyByName(Stored(className)));
        return static_cast<const TwObjectDisplayAttribute*>(
                   info.GetClassAttribute(TwObjectDisplayAttribute::StaticTypeKey(), false))
            ->GetDisplayName()
            .toStdString();
    };
    EXPECT_EQ(objectName("TwEmTargetConfigPc"), prefix + "MetaTwEmTargetConfigPc|PC");
    EXPECT_EQ(objectName("TwEmTargetConfigXboxOne"), prefix + "MetaTwEmTargetConfigXboxOne|Xbox One/Series");
    EXPECT_EQ(objectName("TwEmTargetConfigWebGl"), "WebGL");
    EXPECT_EQ(objectName("TwEmTargetConfigBase"), prefix + "MetaTwEmTargetConfigBase|TargetConfigBase");

    const ClassTypeInfo& pc = GetClassTypeInfo(TwEmTargetConfigPc::StaticType());
    EXPECT_EQ(static_cast<const LocalizeTextAttribute*>(pc.GetOwn().GetAttributes()[0])->GetDefaultTextUtf8(),
              "PC");
    const auto* streaming = static_cast<const TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TwEmTargetConfigWebGl::StaticType())
            .GetFieldAttribute("StreamType", TwFieldDisplayAttribute::StaticTypeKey()));
    EXPECT_EQ(streaming->GetDisplayName().toStdString(), prefix + "MetaTwEmTargetConfigWebGl|Streaming Type");
    const auto* entry = static_cast<const TwCreateAttribute*>(
        GetClassTypeInfo(TwEmTargetConfigFolder::StaticType())
            .GetClassAttribute(TwCreateAttribute::StaticTypeKey(), false));
    EXPECT_EQ(entry->GetDefaultTextUtf8(), prefix + "MetaTwEmTargetConfigFolder|Create TargetConfig \"PC\"");
    const auto* hidden = static_cast<const TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TwEmTargetConfigBase::StaticType())
            .GetFieldAttribute("HrtfType", TwFieldDisplayAttribute::StaticTypeKey()));
    EXPECT_TRUE(hidden->GetDisplayName().isEmpty());
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
