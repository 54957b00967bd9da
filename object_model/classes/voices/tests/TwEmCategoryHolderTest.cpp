#include "object_model/classes/voices/TwEmCategoryHolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Category entries are only compared as pointers here; distinct addresses stand in for categories.
TwEmCategory* FakeCategory(int n) {
    static char storage[32];
    return reinterpret_cast<TwEmCategory*>(&storage[n]);
}

TEST(TwEmCategoryHolderTest, NewHolderHasNoCategories) {
    TwEmCategoryHolder holder;
    EXPECT_TRUE(holder.GetCategoryObjects().empty());
    for (int i = 0; i < TwEmCategoryHolder::kCategoryCount; ++i) {
        EXPECT_EQ(holder.GetCategoryAt(i), nullptr);
    }
    EXPECT_FALSE(holder.GetEnableDependedParent());
    EXPECT_FALSE(holder.GetDependingParent());
    EXPECT_STREQ(holder.GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmCategoryHolder");
    EXPECT_EQ(holder.GetTypeKey(), TwEmCategoryHolder::StaticType());
}

TEST(TwEmCategoryHolderTest, ListHoldsNonNullEntriesInEntryOrder) {
    TwEmCategoryHolder holder;
    holder.SetCategory3(FakeCategory(3));
    EXPECT_EQ(holder.GetCategoryObjects(), (std::vector<TwEmCategory*>{FakeCategory(3)}));

    holder.SetCategory0(FakeCategory(0));
    holder.SetCategory15(FakeCategory(15));
    EXPECT_EQ(holder.GetCategoryObjects(),
              (std::vector<TwEmCategory*>{FakeCategory(0), FakeCategory(3), FakeCategory(15)}));

    holder.SetCategory3(nullptr);
    EXPECT_EQ(holder.GetCategoryObjects(), (std::vector<TwEmCategory*>{FakeCategory(0), FakeCategory(15)}));
    EXPECT_EQ(holder.GetCategory15(), FakeCategory(15));
}

TEST(TwEmCategoryHolderTest, SettingTheListReplacesEntriesAndKeepsAtMostSixteen) {
    TwEmCategoryHolder holder;
    holder.SetCategory10(FakeCategory(10));
    holder.SetCategoryObjects({FakeCategory(1), FakeCategory(2), FakeCategory(3)});
    EXPECT_EQ(holder.GetCategoryObjects(),
              (std::vector<TwEmCategory*>{FakeCategory(1), FakeCategory(2), FakeCategory(3)}));
    EXPECT_EQ(holder.GetCategory10(), nullptr);

    std::vector<TwEmCategory*> eighteen;
    for (int i = 0; i < 18; ++i) {
        eighteen.push_back(FakeCategory(i));
    }
    holder.SetCategoryObjects(eighteen);
    ASSERT_EQ(holder.GetCategoryObjects().size(), 16u);
    EXPECT_EQ(holder.GetCategoryObjects().back(), FakeCategory(15));

    // Null elements take their entry, so later elements keep their positions.
    holder.SetCategoryObjects({nullptr, FakeCategory(5)});
    EXPECT_EQ(holder.GetCategory0(), nullptr);
    EXPECT_EQ(holder.GetCategory1(), FakeCategory(5));
    EXPECT_EQ(holder.GetCategoryObjects(), (std::vector<TwEmCategory*>{FakeCategory(5)}));
}

TEST(TwEmCategoryHolderTest, IndexOutsideTheEntriesGivesNull) {
    TwEmCategoryHolder holder;
    holder.SetCategoryObjects(std::vector<TwEmCategory*>(16, FakeCategory(7)));
    EXPECT_EQ(holder.GetCategoryAt(15), FakeCategory(7));
    EXPECT_EQ(holder.GetCategoryAt(16), nullptr);
    EXPECT_EQ(holder.GetCategoryAt(-1), nullptr);
}

TEST(TwEmCategoryHolderTest, CopiesCarryEntriesAndList) {
    TwEmCategoryHolder source;
    source.SetCategory2(FakeCategory(2));
    source.SetDependingParent(true);
    TwEmCategoryHolder copy(source);
    EXPECT_EQ(copy.GetCategoryObjects(), source.GetCategoryObjects());
    EXPECT_TRUE(copy.GetDependingParent());
    EXPECT_TRUE(copy.GetEmUniqId() == source.GetEmUniqId());

    TwEmCategoryHolder assigned;
    assigned = source;
    EXPECT_EQ(assigned.GetCategory2(), FakeCategory(2));
    EXPECT_EQ(assigned.GetCategoryObjects().size(), 1u);
}

}  // namespace
