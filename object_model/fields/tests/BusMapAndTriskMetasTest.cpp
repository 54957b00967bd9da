#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskControlFolder.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwObjectDisplayAttribute;
using LocalizeText = Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

TEST_F(FieldMetaFixture, BusNamesCountKeysFromZeroAndDisplayNamesFromOne) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBusMap::StaticType());
    for (int index = 0; index < 8; ++index) {
        const std::string key = "DspBusName" + std::to_string(index);
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            info.GetFieldAttribute(key, TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr) << key;
        EXPECT_EQ(display->GetOrder(), 100 + index) << key;
        EXPECT_EQ(display->GetPreset(), 122) << key;
        const QString expected =
            index == 0 ? QString("Output MixerBusName") : QString("MixerBusName%1").arg(index + 1);
        EXPECT_EQ(display->GetDisplayName(), expected) << key;
    }
}

TEST_F(FieldMetaFixture, BusMapWritesOnlyTheNamesThatDifferFromTheDefault) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBusMap");
    auto* busMap = static_cast<TwEmBusMap*>(object.get());
    std::string xml = WriteXml(object.get());
    for (int index = 0; index < 8; ++index) {
        EXPECT_FALSE(WritesKey(xml, "DspBusName" + std::to_string(index))) << xml;
    }
    busMap->SetDspBusName3("Reverb");
    xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" DspBusName3=\"Reverb\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "DspBusName2")) << xml;
}

TEST_F(FieldMetaFixture, BusMapNamesEveryReferringField) {
    std::vector<std::string> referrers;
    for (Attribute* attribute :
         GetClassTypeInfo(TwEmBusMap::StaticType())
             .GetClassAttributes(TwAttributes::TwLinkedFieldAttribute::StaticTypeKey(), false)) {
        const auto* link = static_cast<const TwAttributes::TwLinkedFieldAttribute*>(attribute);
        ASSERT_EQ(link->GetReferrerFields().size(), 1u);
        referrers.push_back(GetTypeName(link->GetReferrerClass()) + "." + link->GetReferrerFields()[0]);
    }
    // Referring classes not registered in this test give an empty stored name.
    ASSERT_EQ(referrers.size(), 9u);
    EXPECT_EQ(referrers[6], ".CurrentBusMap");
    EXPECT_EQ(referrers[7], "Vyrco.VyrTonweave.TwCore.TwEmTrisk.BusMap");
}

TEST_F(FieldMetaFixture, BusMapFolderOffersCreatingABusMapOnly) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBusMapFolder::StaticType());
    const auto creates = info.GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
    ASSERT_EQ(creates.size(), 1u);
    const auto* create = static_cast<const TwCreateAttribute*>(creates[0]);
    EXPECT_EQ(create->GetChildClass(), TwEmBusMap::StaticType());
    EXPECT_EQ(create->GetDefaultText(), "Create BusMap");
    EXPECT_EQ(create->GetComponentMask(), 1);
    EXPECT_TRUE(create->IsEnabled());
    EXPECT_TRUE(create->IsVisible());
}

TEST_F(FieldMetaFixture, TriskControlWritesItsIdButNeverItsValue) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmTriskControl");
    auto* control = static_cast<TwEmTriskControl*>(object.get());
    control->SetControlId(17);
    control->SetControlValue(0.75f);
    const std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" ControlId=\"17\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "ControlValue")) << xml;
}

TEST_F(FieldMetaFixture, TriskControlFolderOffersUpTo256ControlsAndReachesTheBaseFields) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmTriskControlFolder::StaticType());
    EXPECT_TRUE(info.GetOwn().GetFields().empty());
    EXPECT_TRUE(info.IsDerivedFrom(TwEmBase::StaticType()));
    EXPECT_TRUE(info.HasField("Comment"));
    const auto* create = static_cast<const TwCreateAttribute*>(
        info.GetClassAttribute(TwCreateAttribute::StaticTypeKey(), false));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->GetChildClass(), TwEmTriskControl::StaticType());
    EXPECT_EQ(create->GetDefaultText(), "Create TRISK Control");
    EXPECT_EQ(create->GetComponentMask(), 1);
    EXPECT_EQ(create->GetMaximumCount(), 256);
    EXPECT_TRUE(create->IsEnabled());
    EXPECT_TRUE(create->IsVisible());
}

struct PreviewRow {
    const TypeKey& (*attributeKey)() noexcept;
    int32_t mode;
};

TEST_F(FieldMetaFixture, TriskControlReachesThePreviewOnEveryChange) {
    using namespace TwAttributes;
    const PreviewRow rows[] = {
        {&TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey, 1},
        {&TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey, 3},
        {&TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey, 1},
        {&TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey, 1},
    };
    for (const TypeKey& classKey : {TwEmTriskControl::StaticType(), TwEmTriskControlFolder::StaticType()}) {
        const ClassTypeInfo& info = GetClassTypeInfo(classKey);
        for (const PreviewRow& row : rows) {
            const auto* attribute = static_cast<const TwPreviewUpdateAttribute*>(
                info.GetClassAttribute(row.attributeKey(), false));
            ASSERT_NE(attribute, nullptr) << info.GetTypeName();
            EXPECT_EQ(attribute->GetMode(), row.mode) << info.GetTypeName();
        }
    }
}

TEST_F(FieldMetaFixture, InterfacesAreRegisteredWithoutFactoryAndWithTheirFlags) {
    const ClassTypeInfo& color = GetClassTypeInfo(ITwEmColor::StaticType());
    EXPECT_TRUE(color.IsInterface());
    EXPECT_TRUE(color.GetBases().empty());
    EXPECT_EQ(color.GetOwn().GetFields().size(), 2u);
    EXPECT_TRUE(color.GetField("ObjectColor").IsOmitIfDefault());
    EXPECT_FALSE(color.GetField("CanEditColor").HasSetter());
    EXPECT_EQ(CreateByName(ITwEmColor::StaticTypeName()), nullptr);

    const ClassTypeInfo& fileInfo = GetClassTypeInfo(ITwEmFileInfo::StaticType());
    const Reflection::Field& edited = fileInfo.GetField("IsEdited");
    EXPECT_FALSE(edited.IsPersistent());
    EXPECT_FALSE(edited.IsOmitIfDefault());
    EXPECT_TRUE(edited.HasSetter());
    EXPECT_FALSE(fileInfo.GetField("OldVersionInfo").IsPersistent());
    EXPECT_TRUE(fileInfo.GetField("FormatVersion").IsPersistent());
}

TEST_F(TranslatedFieldMetaFixture, TextsAreTranslatedInTheClassContextExceptFixedClassTexts) {
    const std::string prefix = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::";
    const ClassTypeInfo& root = GetClassTypeInfo(TwEmTonweaveV2Root::StaticType());
    const auto* rootText =
        static_cast<const LocalizeText*>(root.GetClassAttribute(LocalizeText::StaticTypeKey(), false));
    ASSERT_NE(rootText, nullptr);
    EXPECT_EQ(rootText->GetDefaultText(), "VyrTonweaveRoot");
    const auto* rootDisplay = static_cast<const TwObjectDisplayAttribute*>(
        root.GetClassAttribute(TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(rootDisplay, nullptr);
    EXPECT_EQ(rootDisplay->GetDisplayName().toStdString(), prefix + "MetaTwEmTonweaveV2Root|VyrTonweaveRoot");

    const auto* busName = static_cast<const TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TwEmBusMap::StaticType())
            .GetFieldAttribute("DspBusName1", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(busName, nullptr);
    EXPECT_EQ(busName->GetDisplayName().toStdString(), prefix + "MetaTwEmBusMap|MixerBusName2");
    EXPECT_EQ(busName->GetToolTip().toStdString(), prefix + "MetaTwEmBusMap|Set 2nd Mixer Bus name");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
