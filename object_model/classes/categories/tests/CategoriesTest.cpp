#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/categories/TwEmCategoryGroup.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

TEST(TwEmCategoryTest, NewCategoryDefaults) {
    TwEmCategory category;
    EXPECT_EQ(category.GetCategoryId(), 0u);
    EXPECT_EQ(category.GetVolume(), 1.0f);
    EXPECT_FALSE(category.GetCueLimitEnableFlag());
    EXPECT_EQ(category.GetCueLimits(), 1u);
    EXPECT_FALSE(category.GetCueLimitShortDistancePriorityFlag());
    EXPECT_EQ(category.GetMultiplePlaybackProhibitionTime(), 0);
    EXPECT_EQ(category.GetObjectColor().GetR(), 0);
    EXPECT_EQ(category.GetObjectColor().GetA(), 0);
    EXPECT_TRUE(category.GetCanEditColor());
}

TEST(TwEmCategoryTest, ValueCopyNeedsTheSameClassAndCarriesColour) {
    TwEmCategory source;
    source.SetCategoryId(7);
    source.SetObjectColor(VyrColor(255, 10, 20, 30));
    TwEmCategory target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetCategoryId(), 7u);
    EXPECT_EQ(target.GetObjectColor().GetG(), 20);

    TwEmCategoryGroup group;
    EXPECT_FALSE(target.CopyValuesFrom(&group));
    EXPECT_EQ(target.GetCategoryId(), 7u);
}

TEST(TwEmCategoryTest, CategoryTestAcceptsCategoriesOnly) {
    TwEmCategory category;
    TwEmCategoryGroup group;
    EXPECT_TRUE(IsTwEmCategory(&category));
    EXPECT_FALSE(IsTwEmCategory(&group));
    EXPECT_FALSE(IsTwEmCategory(nullptr));
}

TEST(TwEmCategoryFolderTest, DisplayNameLeavesTheObjectNameAndPath) {
    std::unique_ptr<TwEmBase> root(new TwEmBase());
    root->SetName("Root");
    auto* folder = new TwEmCategoryFolder();
    folder->SetName("CategoryFolder");
    Pelago2Object::AppendChildLink(root.get(), folder);
    folder->SetDisplayName("Categories");
    EXPECT_EQ(folder->GetDisplayName(), "Categories");
    EXPECT_EQ(folder->GetName(), "CategoryFolder");
    EXPECT_EQ(folder->GetPath(), "/Root/CategoryFolder");
    std::unique_ptr<Pelago2Object> clone(folder->CreateCopy());
    EXPECT_EQ(static_cast<TwEmCategoryFolder*>(clone.get())->GetDisplayName(), "Categories");
    root->ClearChildren();
}

}  // namespace
