#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/categories/TwEmCategoryGroup.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/fields/busmaps/BusMapContainerMetas.h"
#include "object_model/fields/categories/CategoryMetas.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/fields/tests/FieldsMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace TwAttributes;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

class ContainerMetasTest : public FieldsMetaFixture {
protected:
    void SetUp() override {
        FieldsMetaFixture::SetUp();
        RegisterMetaTwEmBusMapOld();
        RegisterMetaTwEmBusMapRootFolder();
        RegisterMetaTwEmCategoryFolder();
        RegisterMetaTwEmCategoryGroup();
    }
};

TEST_F(ContainerMetasTest, OldBusMapShowsShiftedCaptionsAndStoresNoName) {
    std::vector<ExpectedField> rows;
    const int32_t orders[] = {101, 101, 102, 103, 104, 105, 106, 107};
    const std::string captions[] = {"DspBusName1", "DspBusName2", "DspBusName3", "DspBusName4",
                                    "DspBusName5", "DspBusName6", "DspBusName7", "DspBusName8"};
    const std::string keys[] = {"DspBusName0", "DspBusName1", "DspBusName2", "DspBusName3",
                                "DspBusName4", "DspBusName5", "DspBusName6", "DspBusName7"};
    for (int i = 0; i < 8; ++i) {
        rows.push_back({keys[i].c_str(), false, true, true, -1, orders[i], 200, 3, captions[i].c_str(),
                        captions[i].c_str()});
    }
    ExpectOwnFields(TwEmBusMapOld::StaticType(), rows);

    std::unique_ptr<Pelago2Object, TreeDelete> old(
        Pelago2ObjectFactory::Create(TwEmBusMapOld::StaticTypeName()));
    auto* typed = dynamic_cast<TwEmBusMapOld*>(old.get());
    ASSERT_NE(typed, nullptr);
    // A generic update still reaches the bus map's accessors; the name is never written.
    const Field& third = GetField(TwEmBusMapOld::StaticType(), "DspBusName3");
    third.SetValueAs(old.get(), std::string("Reverb"));
    EXPECT_EQ(typed->GetDspBusName3(), "Reverb");
    const std::string xml = WriteXml(old.get());
    for (const std::string& key : keys) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << " in " << xml;
    }
}

TEST_F(ContainerMetasTest, ContainersRegisterNoFieldsOfTheirOwn) {
    for (const TypeKey& key : {TwEmBusMapRootFolder::StaticType(), TwEmCategoryFolder::StaticType(),
                               TwEmCategoryGroup::StaticType()}) {
        ExpectOwnFields(key, {});
    }
    struct Row {
        const char* storedName;
        TypeKey key;
    };
    const Row rows[] = {{"Vyrco.VyrTonweave.TwCore.TwEmBusMapRootFolder", TwEmBusMapRootFolder::StaticType()},
                        {"Vyrco.VyrTonweave.TwCore.TwEmCategoryFolder", TwEmCategoryFolder::StaticType()},
                        {"Vyrco.VyrTonweave.TwCore.TwEmCategoryGroup", TwEmCategoryGroup::StaticType()},
                        {"Vyrco.VyrTonweave.TwCore.TwEmBusMapOld", TwEmBusMapOld::StaticType()}};
    for (const Row& row : rows) {
        std::unique_ptr<Pelago2Object, TreeDelete> object(Pelago2ObjectFactory::Create(row.storedName));
        ASSERT_NE(object, nullptr) << row.storedName;
        EXPECT_EQ(object->GetTypeKey(), row.key) << row.storedName;
    }
}

struct ShownClass {
    TypeKey key;
    const char* caption;
    int32_t order;
    int32_t dragDrop;
    TypeKey listed;
};

TEST_F(ContainerMetasTest, ClassAttributesTellHowEachContainerIsShown) {
    const ShownClass rows[] = {
        {TwEmBusMapOld::StaticType(), "BusMap", 91, 37, TwEmCueSynthCue::StaticType()},
        {TwEmBusMapRootFolder::StaticType(), "BusMap", 92, 37, TwEmBusMap::StaticType()},
        {TwEmCategoryFolder::StaticType(), "Categories", 72, 4, TwEmCategory::StaticType()},
        {TwEmCategoryGroup::StaticType(), "CategoryGroup", 73, 5, TwEmCategory::StaticType()},
    };
    for (const ShownClass& row : rows) {
        const ClassTypeInfo& info = GetClassTypeInfo(row.key);
        SCOPED_TRACE(info.GetTypeName());
        const auto* caption = LocalizeTextAttribute::FindForObject(row.key);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetDefaultTextUtf8(), row.caption);
        const auto* shown = TwObjectDisplayAttribute::FromAttribute(
            info.GetClassAttribute(TwObjectDisplayAttribute::StaticTypeKey(), false));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetOrder(), row.order);
        EXPECT_EQ(shown->GetDisplayName().toStdString(), row.caption);
        const auto* drag = static_cast<const TwDragDropAttribute*>(
            info.GetClassAttribute(TwDragDropAttribute::StaticTypeKey(), false));
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->GetKind(), row.dragDrop);
        const auto* list = static_cast<const TwListDisplayAttribute*>(
            info.GetClassAttribute(TwListDisplayAttribute::StaticTypeKey(), false));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetClasses(), std::vector<TypeKey>{row.listed});
        EXPECT_TRUE(info.GetClassAttributes(TwCategoryDisplayAttribute::StaticTypeKey(), false).empty());
    }
}

TEST_F(ContainerMetasTest, CreateMenusAndPreviewUpdates) {
    struct Row {
        TypeKey key;
        TypeKey created;  // the TwEmBase key for "no create entry"
        const char* text;
        std::size_t previewUpdates;
    };
    const Row rows[] = {
        {TwEmBusMapRootFolder::StaticType(), TwEmBase::StaticType(), "", 0},
        {TwEmCategoryFolder::StaticType(), TwEmCategoryGroup::StaticType(), "Create CategoryGroup", 0},
        {TwEmCategoryGroup::StaticType(), TwEmCategory::StaticType(), "Create Category", 4},
    };
    for (const Row& row : rows) {
        const ClassTypeInfo& info = GetClassTypeInfo(row.key);
        SCOPED_TRACE(info.GetTypeName());
        const auto creates = info.GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
        if (row.created == TwEmBase::StaticType()) {
            EXPECT_TRUE(creates.empty());
        } else {
            ASSERT_EQ(creates.size(), 1u);
            const auto* create = static_cast<const TwCreateAttribute*>(creates[0]);
            EXPECT_EQ(create->GetChildClass(), row.created);
            EXPECT_EQ(create->GetDefaultTextUtf8(), row.text);
            EXPECT_EQ(create->GetComponentMask(), 1);
            EXPECT_TRUE(create->IsEnabled());
            EXPECT_TRUE(create->IsVisible());
            EXPECT_EQ(create->GetParameterKind(), -1);
        }
        std::size_t previewUpdates = 0;
        for (const TypeKey& kind : {TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(),
                                    TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey(),
                                    TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey(),
                                    TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey()}) {
            previewUpdates += info.GetClassAttributes(kind, false).size();
        }
        EXPECT_EQ(previewUpdates, row.previewUpdates);
    }
    const ClassTypeInfo& group = GetClassTypeInfo(TwEmCategoryGroup::StaticType());
    const auto mode = [&group](const TypeKey& kind) {
        return static_cast<const TwPreviewUpdateAttribute*>(group.GetClassAttribute(kind, false))->GetMode();
    };
    EXPECT_EQ(mode(TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey()), 3);
    EXPECT_EQ(mode(TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey()), 1);
    EXPECT_EQ(mode(TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey()), 1);
    EXPECT_EQ(mode(TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey()), 3);
}

TEST_F(ContainerMetasTest, ContainersSurviveTheXmlRoundTrip) {
    for (const TypeKey& key : {TwEmBusMapOld::StaticType(), TwEmBusMapRootFolder::StaticType(),
                               TwEmCategoryFolder::StaticType(), TwEmCategoryGroup::StaticType()}) {
        const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
        EXPECT_TRUE(report.Ok()) << report.ToString();
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
