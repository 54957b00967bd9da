#include <gtest/gtest.h>

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/fields/folders/ReferenceFolderMetas.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"
#include "object_model/fields/tests/FieldMetaFixture.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;

// The global TRISK folder's own description belongs to the global-settings family; a record without
// fields stands in for it where that family is not registered.
class ReferenceFolderMetasTest : public FullMetaFixture {
protected:
    void SetUp() override {
        FullMetaFixture::SetUp();
        RegisterBareRecordForTests<TwEmGlobalTriskFolder>("TwEmGlobalTriskFolder");
        RegisterMetaTwEmReferenceTriskFolder();
    }
};

TEST_F(ReferenceFolderMetasTest, TriskFolderLooksUpThroughItsThreeBasesInOrder) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmReferenceTriskFolder::StaticType());
    EXPECT_EQ(info.GetOwn().GetBases(),
              (std::vector<TypeKey>{TwEmGlobalTriskFolder::StaticType(), TwEmBaseFolder::StaticType(),
                                    TwEmBase::StaticType()}));
    EXPECT_TRUE(info.GetOwn().GetFields().empty());
    EXPECT_NE(info.FindFieldPtr("Comment"), nullptr);
    EXPECT_EQ(info.FindFieldPtr("NoSuchField"), nullptr);
    EXPECT_THROW(info.GetField("NoSuchField"), const char*);
    auto folder = Make<TwEmReferenceTriskFolder>();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetTypeKey(), TwEmReferenceTriskFolder::StaticType());
}

TEST_F(ReferenceFolderMetasTest, OnlyTheTriskFolderOffersACreateEntry) {
    using TwAttributes::TwCreateAttribute;
    const auto trisk = OwnClassAttributes<TwCreateAttribute>(TwEmReferenceTriskFolder::StaticType());
    ASSERT_EQ(trisk.size(), 1u);
    EXPECT_EQ(trisk[0]->GetChildClass(), TwEmTrisk::StaticType());
    EXPECT_EQ(trisk[0]->GetDefaultTextUtf8(), "Create TRISK...");
    EXPECT_EQ(trisk[0]->GetParameterKind(), 1);
    EXPECT_TRUE(OwnClassAttributes<TwCreateAttribute>(TwEmReferenceFolder::StaticType()).empty());
    const auto lists =
        OwnClassAttributes<TwAttributes::TwListDisplayAttribute>(TwEmReferenceFolder::StaticType());
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->GetClasses(), std::vector<TypeKey>{TwEmBaseFolder::StaticType()});
}

class ReferenceFolderTextTest : public TranslatedFullMetaFixture {
protected:
    void SetUp() override {
        TranslatedFullMetaFixture::SetUp();
        RegisterBareRecordForTests<TwEmGlobalTriskFolder>("TwEmGlobalTriskFolder");
        RegisterMetaTwEmReferenceTriskFolder();
    }
};

// "TRISK" is a name in every language; "References" is translated.
TEST_F(ReferenceFolderTextTest, CaptionsOfTheTwoFolders) {
    using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
    const auto trisk = OwnClassAttributes<LocalizeTextAttribute>(TwEmReferenceTriskFolder::StaticType());
    ASSERT_EQ(trisk.size(), 1u);
    EXPECT_EQ(trisk[0]->GetDefaultTextUtf8(), "TRISK");
    const auto references = OwnClassAttributes<LocalizeTextAttribute>(TwEmReferenceFolder::StaticType());
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0]->GetDefaultTextUtf8(),
              "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmReferenceFolder|References");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
