#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/categories/TwEmCategoryGroup.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/fields/busmaps/BusMapContainerMetas.h"
#include "object_model/fields/categories/CategoryMetas.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace TwAttributes;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

class ContainerMetasTest : public FieldMetaFixture {
protected:
    void SetUp() override {
        FieldMetaFixture::SetUp();
        RegisterBusMapAndCategoryContainerMetas();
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
    const Reflection::Field& third = GetField(TwEmBusMapOld::StaticType(), "DspBusName3");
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
    // The category itself lists no class; its caption, order and kind.
    const ClassTypeInfo& category = GetClassTypeInfo(TwEmCategory::StaticType());
    ASSERT_NE(LocalizeTextAttribute::FindForObject(TwEmCategory::StaticType()), nullptr);
    EXPECT_EQ(LocalizeTextAttribute::FindForObject(TwEmCategory::StaticType())->GetDefaultTextUtf8(),
              "Category");
    EXPECT_EQ(TwObjectDisplayAttribute::FromAttribute(
                  category.GetClassAttribute(TwObjectDisplayAttribute::StaticTypeKey(), false))
                  ->GetOrder(),
              74);
    EXPECT_EQ(static_cast<const TwDragDropAttribute*>(
                  category.GetClassAttribute(TwDragDropAttribute::StaticTypeKey(), false))
                  ->GetKind(),
              6);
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

TEST_F(ContainerMetasTest, CategoryTableAndWhatACategoryWrites) {
    const ExpectedField rows[] = {
        {"CategoryId", true, true, true, 20, 20, 65, 63, "Category ID", "ID for Category"},
        {"Volume", true, true, true, 24, 1001, 108, 90, "Volume", "Volume in Category (0.00-5.00)"},
        {"CueLimitEnableFlag", true, true, true, 32, 22, 140, 9, "Category Cue Limit flag",
         "Flag to enable / disable Cue Limits (i.e. the maximum number of Cues from the same Category that "
         "can "
         "play back simultaneously)."},
        {"CueLimits", true, true, true, 32, 23, 130, 56, "Cue Limits for the Category",
         "Max number of Cues from the same Category that can play simultaneously (1 - 255)"},
        {"CueLimitShortDistancePriorityFlag", true, true, true, 32, 24, 160, 9,
         "Cue Priority Short Distance Priority Flag",
         "Prioritize short-distance Cue playing when several Cues have the same priority in a Category and "
         "the Cue "
         "limits have been reached."},
        {"MultiplePlaybackProhibitionTime", true, true, true, 21, 25, 100, 84,
         "Multiple Playback Prohibition Time", "Multiple Playback Prohibition Time. (0 - 60000 [msec])"},
        {"ObjectColor", true, true, true},
        {"CanEditColor", false, false, false},
    };
    ExpectOwnFields(TwEmCategory::StaticType(), rows);
    EXPECT_EQ(GetField(TwEmCategory::StaticType(), "CategoryId").GetType(), TypeKeyOf<uint32_t>());
    EXPECT_EQ(GetField(TwEmCategory::StaticType(), "MultiplePlaybackProhibitionTime").GetType(),
              TypeKeyOf<uint16_t>());

    std::unique_ptr<Pelago2Object, TreeDelete> object(
        Pelago2ObjectFactory::Create(TwEmCategory::StaticTypeName()));
    auto* category = dynamic_cast<TwEmCategory*>(object.get());
    ASSERT_NE(category, nullptr);
    const std::string fresh = WriteXml(category);
    for (const ExpectedField& row : rows) {
        EXPECT_FALSE(WritesKey(fresh, row.key)) << row.key << " in " << fresh;
    }
    category->SetObjectColor(VyrColor(255, 10, 20, 30));
    category->SetCueLimits(category->GetCueLimits() + 1);
    const std::string changed = WriteXml(category);
    EXPECT_TRUE(WritesKey(changed, "ObjectColor")) << changed;
    EXPECT_TRUE(WritesKey(changed, "CueLimits")) << changed;
    EXPECT_FALSE(WritesKey(changed, "CanEditColor")) << changed;
    // Read through the interface part, answered by the category's own override.
    EXPECT_EQ(GetField(TwEmCategory::StaticType(), "CanEditColor").GetValueAs<bool>(category),
              category->GetCanEditColor());
}

TEST_F(ContainerMetasTest, CategoryCreateEntriesAndReferringFields) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCategory::StaticType());
    const auto creates = info.GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
    ASSERT_EQ(creates.size(), 2u);
    const auto* trisk = static_cast<const TwCreateAttribute*>(creates[0]);
    EXPECT_EQ(trisk->GetChildClass(), TwEmTrisk::StaticType());
    EXPECT_EQ(trisk->GetDefaultTextUtf8(), "Create TRISK...");
    EXPECT_EQ(trisk->GetParameterKind(), 1);
    EXPECT_EQ(trisk->GetComponentMask(), 1);
    EXPECT_EQ(trisk->GetMaximumCount(), -1);
    const auto* palette = static_cast<const TwCreateAttribute*>(creates[1]);
    EXPECT_EQ(palette->GetChildClass(), TwEmParamPallet::StaticType());
    EXPECT_EQ(palette->GetDefaultTextUtf8(), "Create Param Palette");
    EXPECT_EQ(palette->GetParameterKind(), -1);
    EXPECT_EQ(palette->GetMaximumCount(), 1);

    struct LinkRow {
        int32_t kind;
        TypeKey referrer;
        std::vector<std::string> fields;
        int32_t mode;
        int32_t secondFlag;
    };
    std::vector<std::string> cueFields;
    for (int i = 0; i < 16; ++i) {
        cueFields.push_back("Category" + std::to_string(i));
    }
    const LinkRow links[] = {
        {2, TwEmCueSynthCue::StaticType(), cueFields, 3, 2},
        {2, TwEmCueSynthActionTrack::StaticType(), {"TargetObject"}, 3, 0},
        {1, TwEmDucko::StaticType(), {"SourceCategory", "DestCategory"}, 1, 0},
    };
    const auto linked = info.GetClassAttributes(TwLinkedFieldAttribute::StaticTypeKey(), false);
    ASSERT_EQ(linked.size(), std::size(links));
    for (std::size_t i = 0; i < linked.size(); ++i) {
        const auto* link = static_cast<const TwLinkedFieldAttribute*>(linked[i]);
        EXPECT_EQ(link->GetLinkKind(), links[i].kind);
        EXPECT_EQ(link->GetReferrerClass(), links[i].referrer);
        EXPECT_FALSE(link->GetFlag());
        EXPECT_EQ(link->GetReferrerFields(), links[i].fields);
        EXPECT_EQ(link->GetMode(), links[i].mode);
        EXPECT_EQ(link->GetSecondFlag(), links[i].secondFlag);
    }
    std::vector<int32_t> categories;
    for (Attribute* attribute : info.GetClassAttributes(TwCategoryDisplayAttribute::StaticTypeKey(), false)) {
        categories.push_back(static_cast<TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    EXPECT_EQ(categories, (std::vector<int32_t>{20, 21, 24, 32}));
    EXPECT_EQ(
        info.GetClassAttributes(TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey(), false)
            .size(),
        0u);
    EXPECT_EQ(
        info.GetClassAttributes(TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey(), false).size(),
        1u);
}

TEST_F(ContainerMetasTest, ContainersSurviveTheXmlRoundTrip) {
    for (const TypeKey& key :
         {TwEmCategory::StaticType(), TwEmBusMapOld::StaticType(), TwEmBusMapRootFolder::StaticType(),
          TwEmCategoryFolder::StaticType(), TwEmCategoryGroup::StaticType()}) {
        const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
        EXPECT_TRUE(report.Ok()) << report.ToString();
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

class TranslatedContainerMetasTest : public TranslatedFieldMetaFixture {};

TEST_F(TranslatedContainerMetasTest, TextsAreTranslatedInEachClassContext) {
    RegisterMetaTwEmBusMapOld();
    RegisterMetaTwEmCategory();
    RegisterMetaTwEmCategoryGroup();
    const std::string meta = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta";
    const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        GetField(TwEmCategory::StaticType(), "CategoryId")
            .GetAttribute(TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(), meta + "TwEmCategory|Category ID");
    EXPECT_EQ(display->GetToolTip().toStdString(), meta + "TwEmCategory|ID for Category");

    const auto* caption = LocalizeTextAttribute::FindForObject(TwEmBusMapOld::StaticType());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetDefaultTextUtf8(), meta + "TwEmBusMapOld|BusMap");

    const auto creates = GetClassTypeInfo(TwEmCategoryGroup::StaticType())
                             .GetClassAttributes(TwAttributes::TwCreateAttribute::StaticTypeKey(), false);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(static_cast<const TwAttributes::TwCreateAttribute*>(creates[0])->GetDefaultTextUtf8(),
              meta + "TwEmCategoryGroup|Create Category");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
