#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmOwnerBlock.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskLink.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/EnumDisplayText.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldEditorAttribute;
using TwAttributes::TwLinkedFieldAttribute;
using TwAttributes::TwObjectDisplayAttribute;
using Vyrco::KoggQt::Attributes::GetEnumDisplayText;
using LocalizeText = Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

TEST_F(FieldMetaFixture, TriskNeverWritesItsComputedFieldsOrItsBusMap) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmTrisk");
    auto* trisk = static_cast<TwEmTrisk*>(object.get());
    // A TRISK's bus map is its child bus map (the class overrides the interface's getter).
    auto* busMap = new TwEmBusMap();
    ASSERT_TRUE(Pelago2Object::AppendChildLink(trisk, busMap));
    trisk->SetTriskActionType(TwEmTrisk::TriskActionType::Random);
    std::string xml = WriteXml(object.get());
    // The child is written as an element of its own; only the TRISK's attributes matter here.
    xml = xml.substr(0, xml.find("TwEmBusMap"));
    for (const char* key : {"TriskControlName", "TriskControlId", "TriskReferenceType", "BusMap",
                            "TriskControl", "GlobalTriskControl", "RandomRange", "ModulationType"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    EXPECT_NE(xml.find(" TriskActionType=\"Random\""), std::string::npos) << xml;

    // The interface stores the key; the TRISK's own entry, found first, does not.
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmTrisk::StaticType());
    EXPECT_FALSE(info.GetField("BusMap").IsPersistent());
    EXPECT_TRUE(GetClassTypeInfo(ITwEmBusMapReferenceObject::StaticType()).GetField("BusMap").IsPersistent());
    EXPECT_EQ(info.GetField("BusMap").GetValueAs<TwEmBusMap*>(object.get()), busMap);
    EXPECT_FALSE(info.GetField("TriskControlId").HasSetter());
}

TEST_F(FieldMetaFixture, TriskEnumerationKeysDifferFromTheirTexts) {
    struct Row {
        const TypeKey& (*type)() noexcept;
        const char* key;
        int32_t value;
        const char* text;
    };
    const Row rows[] = {
        {&TypeKeyOf<TwEmTrisk::TriskActionType>, "Manual", 0, "Off"},
        {&TypeKeyOf<TwEmTrisk::TriskActionType>, "AutoModulation", 1, "Auto Modulation"},
        {&TypeKeyOf<TwEmTrisk::TriskReferenceType>, "CueLocal", 0, "Local Cue"},
        {&TypeKeyOf<TwEmTrisk::TriskReferenceType>, "Category", 3, "Category"},
        {&TypeKeyOf<TwEmTrisk::ModulationType>, "OneShot", 1, "OneShot"},
        {&TypeKeyOf<TwEmTrisk::ModulationTriggerType>, "Play", 0, "Playback"},
        {&TypeKeyOf<TwEmBlockDestFolder::BlockDestType>, "RandomNoRepeat", 3, "Random No Repeat"},
        {&TypeKeyOf<TwEmBlockDestFolder::BlockDestType>, "Sequential", 0, "Sequential"},
    };
    for (const Row& row : rows) {
        int32_t value = -1;
        ASSERT_TRUE(EnumTypeInfo::TryGetValue(row.type(), row.key, value)) << row.key;
        EXPECT_EQ(value, row.value) << row.key;
        EXPECT_EQ(GetEnumDisplayText(EnumTypeInfo::GetEnumTypeInfo(row.type()), row.value).toStdString(),
                  row.text);
    }
    EXPECT_EQ(EnumTypeInfo::GetString(TypeKeyOf<TwEmBlockDestFolder::BlockDestType>(), 4), "");
}

TEST_F(FieldMetaFixture, TriskDefaultValueEditorTakesTheSinglePrecisionStep) {
    const auto* editor = static_cast<const TwFieldEditorAttribute*>(
        GetClassTypeInfo(TwEmTrisk::StaticType())
            .GetFieldAttribute("DefaultControlValue", TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetStep(), 0.0010000000474974513);
    EXPECT_EQ(editor->GetDecimals(), 3);
    EXPECT_FALSE(editor->IsMultiEdit());
    EXPECT_EQ(editor->GetMaximum(), 1.0);
}

TEST_F(FieldMetaFixture, TriskGraphsAreOfferedHiddenAndLinkedToTheirReferrers) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmTrisk::StaticType());
    const auto* create = static_cast<const TwCreateAttribute*>(
        info.GetClassAttribute(TwCreateAttribute::StaticTypeKey(), false));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->GetChildClass(), TwEmTriskGraph::StaticType());
    EXPECT_EQ(create->GetComponentMask(), 0);
    EXPECT_FALSE(create->IsVisible());
    const auto* link = static_cast<const TwLinkedFieldAttribute*>(
        info.GetClassAttribute(TwLinkedFieldAttribute::StaticTypeKey(), false));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetReferrerClass(), TwEmTriskLink::StaticType());
    EXPECT_EQ(link->GetReferrerFields(), std::vector<std::string>{"LinkTrisk"});

    // The control lists the five 3D-positioning fields of a cue among its referrers.
    bool foundCueLink = false;
    for (Attribute* attribute : GetClassTypeInfo(TwEmTriskControl::StaticType())
                                    .GetClassAttributes(TwLinkedFieldAttribute::StaticTypeKey(), false)) {
        const auto* controlLink = static_cast<const TwLinkedFieldAttribute*>(attribute);
        if (controlLink->GetReferrerFields().size() == 5) {
            foundCueLink = true;
            EXPECT_EQ(controlLink->GetReferrerFields().front(), "Pos3dDistanceTriskControl");
            EXPECT_EQ(controlLink->GetReferrerFields().back(),
                      "Pos3dSoundSourceBasedElevationAngleTriskControl");
        }
    }
    EXPECT_TRUE(foundCueLink);
}

TEST_F(FieldMetaFixture, TriskLinkWithoutTargetWritesNoReference) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmTriskLink");
    EXPECT_FALSE(WritesKey(WriteXml(object.get()), "LinkTrisk"));
    const Reflection::Field& field = GetField(TwEmTriskLink::StaticType(), "LinkTrisk");
    EXPECT_TRUE(field.GetType().IsPointer());
    EXPECT_TRUE(field.GetType().GetRawType() == typeid(TwEmTrisk));
}

TEST_F(FieldMetaFixture, BlockDestinationFolderWritesItsTypeWhateverItsValue) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBlockDestFolder");
    const auto type = static_cast<TwEmBlockDestFolder*>(object.get())->GetBlockDestType();
    const std::string key =
        EnumTypeInfo::GetString(TypeKeyOf<TwEmBlockDestFolder::BlockDestType>(), static_cast<int32_t>(type));
    EXPECT_NE(WriteXml(object.get()).find(" BlockDestType=\"" + key + "\""), std::string::npos);
}

TEST_F(FieldMetaFixture, TriskPointWritesItsValuesAlwaysAndItsCurveOnlyWhenChanged) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmTriskPoint");
    auto* point = static_cast<TwEmTriskPoint*>(object.get());
    std::string xml = WriteXml(object.get());
    EXPECT_TRUE(WritesKey(xml, "ControlValue")) << xml;
    EXPECT_TRUE(WritesKey(xml, "DestinationValue")) << xml;
    for (const char* key : {"CurveType", "CurveStrength", "OwnerBlock", "TriskType"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    point->SetCurveStrength(point->GetCurveStrength() + 0.5f);
    TwEmBlock block;
    point->SetOwnerBlock(&block);
    xml = WriteXml(object.get());
    EXPECT_TRUE(WritesKey(xml, "CurveStrength")) << xml;
    EXPECT_FALSE(WritesKey(xml, "OwnerBlock")) << xml;

    const ClassTypeInfo& info = GetClassTypeInfo(TwEmTriskPoint::StaticType());
    EXPECT_EQ(&info.GetField("OwnerBlock"), &info.GetOwn().GetFields().at("OwnerBlock"));
    EXPECT_EQ(info.GetField("OwnerBlock").GetValueAs<TwEmBlock*>(object.get()), &block);
    EXPECT_TRUE(info.IsDerivedFrom(ITwEmOwnerBlock::StaticType()));
    EXPECT_FALSE(info.GetField("TriskType").HasSetter());
    EXPECT_THROW(info.GetField("TriskType").SetValueAs<TriskType>(object.get(), TriskType{}), const char*);
}

TEST_F(FieldMetaFixture, TriskPointEditorsDifferInStepAndDecimalsOnly) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmTriskPoint::StaticType());
    const auto* control = static_cast<const TwFieldEditorAttribute*>(
        info.GetFieldAttribute("ControlValue", TwFieldEditorAttribute::StaticTypeKey()));
    const auto* destination = static_cast<const TwFieldEditorAttribute*>(
        info.GetFieldAttribute("DestinationValue", TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(control, nullptr);
    ASSERT_NE(destination, nullptr);
    EXPECT_EQ(control->GetStep(), 0.009999999776482582);
    EXPECT_EQ(destination->GetStep(), 0.0010000000474974513);
    EXPECT_EQ(control->GetDecimals(), 3);
    EXPECT_EQ(destination->GetDecimals(), 4);
    EXPECT_TRUE(control->IsMultiEdit());
    EXPECT_EQ(control->GetMaximum(), destination->GetMaximum());

    const auto* create = static_cast<const TwCreateAttribute*>(
        GetClassTypeInfo(TwEmTriskGraph::StaticType())
            .GetClassAttribute(TwCreateAttribute::StaticTypeKey(), false));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->GetChildClass(), TwEmTriskPoint::StaticType());
    EXPECT_FALSE(create->IsVisible());
    EXPECT_EQ(create->GetComponentMask(), 0);
}

TEST_F(TranslatedFieldMetaFixture, TriskClassTextIsFixedWhileItsObjectNameIsTranslated) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmTrisk::StaticType());
    const auto* text =
        static_cast<const LocalizeText*>(info.GetClassAttribute(LocalizeText::StaticTypeKey(), false));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultText(), "TRISK");
    const auto* display = static_cast<const TwObjectDisplayAttribute*>(
        info.GetClassAttribute(TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(),
              "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmTrisk|TRISK");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
