#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/classes/voices/TwEmCategoryHolder.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"
#include "object_model/fields/interfaces/InterfaceMetas2.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/voices/CategoryHolderMeta.h"
#include "object_model/registration/RegistrationCensus.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using CategoryList = TwEmCategoryHolder::CategoryList;

class CategoryHolderMetaTest : public FieldMetaFixture {
protected:
    void SetUp() override {
        FieldMetaFixture::SetUp();
        RegisterMetaTwEmCategoryHolder();
    }
    const ClassTypeInfo& Info() const { return GetClassTypeInfo(TwEmCategoryHolder::StaticType()); }
};

TEST_F(CategoryHolderMetaTest, NineteenAttributelessFieldsWithTheirFlags) {
    struct Row {
        std::string key;
        bool persistent;
    };
    std::vector<Row> rows;
    for (int slot = 0; slot < 16; ++slot) {
        rows.push_back({"Category" + std::to_string(slot), true});
    }
    rows.push_back({"CategoryObjects", false});
    rows.push_back({"EnableDependedParent", true});
    rows.push_back({"DependingParent", true});

    const MetaInfo& own = Info().GetOwn();
    EXPECT_EQ(own.GetFieldCount(), rows.size());
    EXPECT_FALSE(own.IsInterface());
    EXPECT_TRUE(own.GetAttributes().empty());
    ASSERT_EQ(Info().GetBases().size(), 1u);
    EXPECT_EQ(Info().GetBases()[0]->GetTypeKey(), TwEmBase::StaticType());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const Reflection::Field* field = own.FindOwnField(row.key);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->IsPersistent(), row.persistent);
        EXPECT_TRUE(field->IsOmitIfDefault());
        EXPECT_TRUE(field->HasSetter());
        EXPECT_TRUE(field->GetAttributes().empty());
    }
}

TEST_F(CategoryHolderMetaTest, CreatingByTheHoldersNameMakesAPlainBaseObject) {
    auto object = CreateByName(TwEmCategoryHolder::StaticTypeName());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeKey(), TwEmBase::StaticType());
    const auto* defaults =
        dynamic_cast<const TwEmCategoryHolder*>(FindDefaultValueObject(TwEmCategoryHolder::StaticType()));
    ASSERT_NE(defaults, nullptr);
    EXPECT_TRUE(defaults->GetCategoryObjects().empty());
    EXPECT_FALSE(defaults->GetEnableDependedParent());
    EXPECT_FALSE(defaults->GetDependingParent());
}

// Each slot key reaches its own slot, and the list field sees the slots (and fills them) in order.
TEST_F(CategoryHolderMetaTest, SlotFieldsAndTheListFieldShareTheSlots) {
    TwEmCueSynth holder;
    TwEmCategory first;
    TwEmCategory second;
    Info().GetField("Category5").SetValueAs<TwEmCategory*>(&holder, &first);
    Info().GetField("Category2").SetValueAs<TwEmCategory*>(&holder, &second);
    EXPECT_EQ(holder.GetCategory5(), &first);
    EXPECT_EQ(holder.GetCategory2(), &second);
    EXPECT_EQ(Info().GetField("CategoryObjects").GetValueAs<CategoryList>(&holder),
              (CategoryList{&second, &first}));

    Info()
        .GetField("CategoryObjects")
        .SetValueAs<CategoryList>(&holder, CategoryList{&first, nullptr, &second});
    for (int slot = 0; slot < 16; ++slot) {
        SCOPED_TRACE(slot);
        TwEmCategory* expected = slot == 0 ? &first : slot == 2 ? &second : nullptr;
        EXPECT_EQ(Info().GetField("Category" + std::to_string(slot)).GetValueAs<TwEmCategory*>(&holder),
                  expected);
    }
}

TEST_F(CategoryHolderMetaTest, ACueSynthWritesTheParentFlagsOnlyWhenSet) {
    // The interfaces and the cue classes (with stand-ins for bases described elsewhere) let the writer
    // resolve the cue synth's bases.
    RegisterMetaITwEmTom();
    RegisterMetaITwEmOmitable();
    RegisterMetaITwEmLinkObjectState();
    RegisterMetaITwEmTimelineParam();
    RegisterMetaITwEmFolder();
    RegisterCueFieldMetas();
    for (const std::string& entry : FindUnregisteredBases()) {
        EXPECT_EQ(entry.find("TwEmCategoryHolder"), std::string::npos) << entry;
    }
    TwEmCueSynth synth;
    const std::string fresh = WriteXml(&synth);
    EXPECT_FALSE(WritesKey(fresh, "DependingParent")) << fresh;
    EXPECT_FALSE(WritesKey(fresh, "EnableDependedParent")) << fresh;
    EXPECT_FALSE(WritesKey(fresh, "Category0")) << fresh;

    synth.SetDependingParent(true);
    synth.SetEnableDependedParent(true);
    const std::string flagged = WriteXml(&synth);
    EXPECT_TRUE(WritesKey(flagged, "DependingParent")) << flagged;
    EXPECT_TRUE(WritesKey(flagged, "EnableDependedParent")) << flagged;
    EXPECT_FALSE(WritesKey(flagged, "CategoryObjects")) << flagged;

    // The holder's flags now take part in the cue synth's round trip.
    const Pelago2RoundTripReport report = Pelago2RoundTripClass(TwEmCueSynth::StaticType());
    EXPECT_TRUE(report.Ok()) << report.ToString();
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
