#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/targets/TargetPreviewSettingPlatforms.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingMap.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"
#include "object_model/fields/targets/tests/TargetFieldMetaFixture.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwObjectDisplayAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using TargetPreviewSettingMetasTest = TargetFieldMetaFixture;

std::string Stored(const char* className) {
    return std::string("Vyrco.VyrTonweave.TwCore.") + className;
}

TEST_F(TargetPreviewSettingMetasTest, MapStoresOnlyTheTwoIdsAndLeavesTheReferencesToTheRelink) {
    auto targetObject = CreateByName(Stored("TwEmTargetConfigPc").c_str());
    auto settingObject = CreateByName(Stored("TwEmTargetPreviewSettingPc").c_str());
    auto mapObject = CreateByName(Stored("TwEmTargetPreviewSettingMap").c_str());
    auto* map = static_cast<TwEmTargetPreviewSettingMap*>(mapObject.get());
    auto* target = static_cast<TwEmTargetConfigBase*>(targetObject.get());
    auto* setting = static_cast<TwEmTargetPreviewSettingBase*>(settingObject.get());
    map->SetTargetConfig(target);
    map->SetTargetConfigUniqId(target->GetEmUniqId());
    map->SetPreviewSettings(setting);
    map->SetPreviewSettingsUniqId(setting->GetEmUniqId());

    const std::string xml = WriteXml(mapObject.get());
    for (const char* stored : {"TargetConfigUniqId", "PreviewSettingsUniqId"}) {
        EXPECT_TRUE(WritesKey(xml, stored)) << stored << "\n" << xml;
    }
    for (const char* unsaved : {"TargetConfig", "PreviewSettings", "TargetConfigType", "EmUniqId"}) {
        EXPECT_FALSE(WritesKey(xml, unsaved)) << unsaved << "\n" << xml;
    }
    const ReadBack read(xml);
    ASSERT_NE(read.Object(), nullptr);
    const auto* loaded = static_cast<const TwEmTargetPreviewSettingMap*>(read.Object());
    EXPECT_EQ(loaded->GetTargetConfig(), nullptr);
    EXPECT_EQ(loaded->GetPreviewSettings(), nullptr);
    EXPECT_EQ(loaded->GetTargetConfigUniqId(), target->GetEmUniqId());
    EXPECT_EQ(loaded->GetPreviewSettingsUniqId(), setting->GetEmUniqId());
    EXPECT_EQ(read.Errors(), 0);
}

TEST_F(TargetPreviewSettingMetasTest, MapTargetTypeIsComputedFromItsTargetOnEveryRead) {
    auto mapObject = CreateByName(Stored("TwEmTargetPreviewSettingMap").c_str());
    auto* map = static_cast<TwEmTargetPreviewSettingMap*>(mapObject.get());
    const ClassTypeInfo& info = GetClassTypeInfo(map->GetTypeKey());
    const Reflection::Field& field = info.GetField("TargetConfigType");
    EXPECT_FALSE(field.HasSetter());
    EXPECT_FALSE(field.IsPersistent());
    const auto read = [&] { return field.GetValueAs<TypeKey>(map); };
    EXPECT_EQ(read(), TypeKey::Unknown());
    auto target = CreateByName(Stored("TwEmTargetConfigSwitch").c_str());
    map->SetTargetConfig(static_cast<TwEmTargetConfigBase*>(target.get()));
    EXPECT_EQ(read(), TwEmTargetConfigSwitch::StaticType());
    map->SetTargetConfig(nullptr);
    EXPECT_EQ(read(), TypeKey::Unknown());
}

// Preview settings store their own id (maps find them by it); the map and the folders do not.
TEST_F(TargetPreviewSettingMetasTest, OnlyPreviewSettingsWriteTheirUniqueId) {
    const struct {
        const char* className;
        bool writesId;
    } rows[] = {
        {"TwEmTargetPreviewSettingBase", true},       {"TwEmTargetPreviewSettingDefault", true},
        {"TwEmTargetPreviewSettingAndroid", true},    {"TwEmTargetPreviewSettingPc", true},
        {"TwEmTargetPreviewSettingPublic", true},     {"TwEmTargetPreviewSettingXboxOne", true},
        {"TwEmTargetPreviewSettingMap", false},       {"TwEmTargetPreviewSettingFolder", false},
        {"TwEmTargetPreviewSettingMapFolder", false},
    };
    for (const auto& row : rows) {
        auto object = CreateByName(Stored(row.className).c_str());
        ASSERT_NE(object, nullptr) << row.className;
        const std::string xml = WriteXml(object.get());
        EXPECT_EQ(WritesKey(xml, "EmUniqId"), row.writesId) << row.className << "\n" << xml;
        if (row.writesId) {
            const ReadBack read(xml);
            ASSERT_NE(read.Object(), nullptr);
            EXPECT_EQ(static_cast<TwEmBase*>(read.Object())->GetEmUniqId(),
                      static_cast<TwEmBase*>(object.get())->GetEmUniqId())
                << row.className;
        }
    }
}

// The kind of target a setting serves names a class, not an object: no file holds it, and a file that
// names it (an edited one) sets nothing.
TEST_F(TargetPreviewSettingMetasTest, TargetKindOfASettingNeverComesFromAFile) {
    auto object = CreateByName(Stored("TwEmTargetPreviewSettingSwitch").c_str());
    auto* setting = static_cast<TwEmTargetPreviewSettingBase*>(object.get());
    const ClassTypeInfo& kind = GetClassTypeInfo(TwEmTargetConfigSwitch::StaticType());
    setting->SetTargetConfigType(&kind);
    const std::string xml = WriteXml(object.get());
    EXPECT_FALSE(WritesKey(xml, "TargetConfigType")) << xml;

    std::string edited = xml;
    edited.insert(edited.find(" PelagoType="),
                  " TargetConfigType=\"Vyrco.VyrTonweave.TwCore.TwEmTargetConfigSwitch\"");
    const ReadBack read(edited);
    ASSERT_NE(read.Object(), nullptr) << edited;
    EXPECT_EQ(static_cast<TwEmTargetPreviewSettingBase*>(read.Object())->GetTargetConfigType(), nullptr);
    EXPECT_EQ(read.Errors(), 0);
}

TEST_F(TargetPreviewSettingMetasTest, AddressAndInteriorSwitchAreFoundWhereTheClassesHaveThem) {
    const struct {
        const char* className;
        const char* addressOwner;  // class whose own field answers "IpAddress"
        bool hasInteriorSwitch;
    } rows[] = {
        {"TwEmTargetPreviewSettingAndroid", "TwEmTargetPreviewSettingDefault", false},
        {"TwEmTargetPreviewSettingWebGl", "TwEmTargetPreviewSettingDefault", false},
        {"TwEmTargetPreviewSettingPc", "TwEmTargetPreviewSettingPc", true},
        {"TwEmTargetPreviewSettingPublic", "TwEmTargetPreviewSettingPublic", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        const ClassTypeInfo& info = GetClassTypeInfo(FindTypeKeyByName(Stored(row.className)));
        const ClassTypeInfo& owner = GetClassTypeInfo(FindTypeKeyByName(Stored(row.addressOwner)));
        EXPECT_EQ(&info.GetField("IpAddress"), owner.GetOwn().FindOwnField("IpAddress"));
        EXPECT_EQ(info.HasField("IsConnectInteriorLibrary"), row.hasInteriorSwitch);
        EXPECT_EQ(info.FindFieldPtr("TargetConfigType"),
                  GetClassTypeInfo(TwEmTargetPreviewSettingBase::StaticType())
                      .GetOwn()
                      .FindOwnField("TargetConfigType"));
    }
    const ClassTypeInfo& android = GetClassTypeInfo(TwEmTargetPreviewSettingAndroid::StaticType());
    EXPECT_THROW(android.GetField("IsConnectInteriorLibrary"), const char*);

    auto object = CreateByName(Stored("TwEmTargetPreviewSettingPublic").c_str());
    auto* setting = static_cast<TwEmTargetPreviewSettingPublic*>(object.get());
    setting->SetIpAddress("192.168.10.4");
    setting->SetIsConnectInteriorLibrary(false);
    const std::string xml = WriteXml(object.get());
    const ReadBack read(xml);
    ASSERT_NE(read.Object(), nullptr) << xml;
    const auto* loaded = static_cast<const TwEmTargetPreviewSettingPublic*>(read.Object());
    EXPECT_EQ(loaded->GetIpAddress(), "192.168.10.4");
    EXPECT_FALSE(loaded->GetIsConnectInteriorLibrary());
}

TEST_F(TargetPreviewSettingMetasTest, ClassHeadersSortAndNameTheSettings) {
    const struct {
        const char* className;
        int32_t order;
        const char* name;
        const char* text;  // null: no class display text
    } rows[] = {
        {"TwEmTargetPreviewSettingAndroid", 18, "Android", "Android"},
        {"TwEmTargetPreviewSettingBase", 19, "TargetPreviewSettingBase", nullptr},
        {"TwEmTargetPreviewSettingDefault", 20, "Default", "Default"},
        {"TwEmTargetPreviewSettingFolder", 21, "TargetPreviewSettingFolder", nullptr},
        {"TwEmTargetPreviewSettingiPhone", 22, "iPhone", "iPhone"},
        {"TwEmTargetPreviewSettingMap", 23, "TargetPreviewSettingMap", nullptr},
        {"TwEmTargetPreviewSettingMapFolder", 24, "TargetPreviewSettingMapFolder", nullptr},
        {"TwEmTargetPreviewSettingPc", 25, "PC", "PC"},
        {"TwEmTargetPreviewSettingPs4", 26, "PS4/PS5", "PS4/PS5"},
        {"TwEmTargetPreviewSettingPublic", 27, "Public", "Public"},
        {"TwEmTargetPreviewSettingSwitch", 28, "Switch", "Switch"},
        {"TwEmTargetPreviewSettingWebGl", 29, "Web GL", "Web GL"},
        {"TwEmTargetPreviewSettingXboxOne", 30, "Xbox One/Series", "Xbox One/Series"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        const ClassTypeInfo& info = GetClassTypeInfo(FindTypeKeyByName(Stored(row.className)));
        const auto* display = static_cast<const TwObjectDisplayAttribute*>(
            info.GetClassAttribute(TwObjectDisplayAttribute::StaticTypeKey(), false));
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetOrder(), row.order);
        EXPECT_EQ(display->GetSecondValue(), 100);
        EXPECT_EQ(display->GetDisplayName().toStdString(), row.name);
        const auto* text = static_cast<const LocalizeTextAttribute*>(
            info.GetClassAttribute(LocalizeTextAttribute::StaticTypeKey(), false));
        if (row.text == nullptr) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetDefaultTextUtf8(), row.text);
        }
        // No field of these classes carries an attribute of its own.
        for (const std::string& key : info.GetOwn().GetFieldNames()) {
            EXPECT_TRUE(info.GetOwn().FindOwnField(key)->GetAttributes().empty()) << key;
        }
    }
    const ClassTypeInfo& base = GetClassTypeInfo(TwEmTargetPreviewSettingBase::StaticType());
    const auto* link = static_cast<const TwAttributes::TwLinkedFieldAttribute*>(
        base.GetClassAttribute(TwAttributes::TwLinkedFieldAttribute::StaticTypeKey(), false));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetReferrerClass(), TwEmTargetPreviewSettingMap::StaticType());
    EXPECT_EQ(link->GetReferrerFields(), std::vector<std::string>{"PreviewSettings"});
    for (const char* className : {"TwEmTargetPreviewSettingBase", "TwEmTargetPreviewSettingMap"}) {
        const ClassTypeInfo& info = GetClassTypeInfo(FindTypeKeyByName(Stored(className)));
        const auto* created =
            static_cast<const TwAttributes::TwPreviewUpdateAttribute*>(info.GetClassAttribute(
                TwAttributes::TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(), false));
        ASSERT_NE(created, nullptr) << className;
        EXPECT_EQ(created->GetMode(), 0x1 | 0x8);
    }
    EXPECT_EQ(GetClassTypeInfo(TwEmTargetPreviewSettingPc::StaticType()).GetOwn().GetBases(),
              (std::vector<TypeKey>{TwEmTargetPreviewSettingDefault::StaticType(),
                                    TwEmTargetPreviewSettingBase::StaticType(), TwEmBase::StaticType()}));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
