#include <gtest/gtest.h>

#include <memory>

#include "core/utility/LinkedFieldSearch.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using S = TwSearchObjectUtility;
using TwAttributes::TwLinkedFieldAttribute;

class TwSearchObjectUtilityReferenceTest : public Testing::ProjectTreeFixture {
protected:
    void SetUp() override {
        sheet = NewRoot<TwEmCueSheet>("Sheet");
        category = Add<TwEmCategory>(sheet, "Category");
    }

    // Category0 (or the given slot) of objects of `linked` refers to categories.
    static std::unique_ptr<TwLinkedFieldAttribute> CategoryAttribute(const TypeKey& linked, bool derived,
                                                                     std::vector<std::string> keys = {"Category0"}) {
        return std::make_unique<TwLinkedFieldAttribute>(2, linked, derived, std::move(keys), 3, 0);
    }

    std::vector<Pelago2Object*> Referring(Pelago2Object* scope, const TwLinkedFieldAttributes& attributes) {
        std::vector<Pelago2Object*> result;
        GetObjectListRefferedImpl(scope, result, {category}, attributes);
        return result;
    }

    TwEmCueSheet* sheet = nullptr;
    TwEmCategory* category = nullptr;
};

TEST_F(TwSearchObjectUtilityReferenceTest, TreeRootIsNeverItselfAResultButAScopeWithAParentIs) {
    auto* cue = Add<TwEmCueSynthCue>(sheet, "Target");
    auto* linkRoot = NewRoot<TwEmCueSynthLink>("LinkRoot");
    linkRoot->SetLinkCueSynth(cue);
    auto* inner = Add<TwEmCueSynthLink>(linkRoot, "Inner");
    inner->SetLinkCueSynth(cue);
    auto* deeper = Add<TwEmCueSynthLink>(inner, "Deeper");
    deeper->SetLinkCueSynth(cue);

    std::vector<Pelago2Object*> result{sheet};
    S::GetObjectListReffered(linkRoot, result, cue);
    EXPECT_EQ(result, (std::vector<Pelago2Object*>{sheet, inner, deeper}));
    result.clear();
    S::GetObjectListReffered(inner, result, cue);
    EXPECT_EQ(result, (std::vector<Pelago2Object*>{inner, deeper}));
}

TEST_F(TwSearchObjectUtilityReferenceTest, ObjectReferringThroughTwoFieldsIsListedOnce) {
    auto* cue = Add<TwEmCueSynthCue>(sheet, "Cue");
    cue->SetCategory0(category);
    cue->SetCategory5(category);
    Add<TwEmCueSynthCue>(sheet, "Other");
    std::vector<Pelago2Object*> result;
    S::GetObjectListReffered(sheet, result, category);
    EXPECT_EQ(result, std::vector<Pelago2Object*>{cue});
}

TEST_F(TwSearchObjectUtilityReferenceTest, DerivedClassesCountOnlyWithTheIncludeDerivedFlag) {
    auto* variable = Add<TwEmSwitchVariable>(sheet, "Variable");
    auto* cue = Add<TwEmCueSynthCue>(sheet, "Cue");
    cue->SetSwitchVariable(variable);
    auto* plain = Add<TwEmCueSynth>(sheet, "Plain");
    plain->SetSwitchVariable(variable);
    const auto referring = [&](const TwLinkedFieldAttribute& attribute) {
        std::vector<Pelago2Object*> result;
        S::GetObjectListReffered(sheet, result, {variable}, attribute);
        return result;
    };

    const TwLinkedFieldAttribute exact(2, TwEmCueSynth::StaticType(), false, {"SwitchVariable"}, 3, 0);
    EXPECT_EQ(referring(exact), std::vector<Pelago2Object*>{plain});
    const TwLinkedFieldAttribute derived(2, TwEmCueSynth::StaticType(), true, {"SwitchVariable"}, 3, 0);
    EXPECT_EQ(referring(derived), (std::vector<Pelago2Object*>{cue, plain}));

    // The single-object test accepts only the listed derived classes for such an attribute.
    const TwLinkedFieldAttributes attributes{&derived};
    const TwLinkedFieldIndex index = S::MakeLinkedFieldIndex(attributes);
    EXPECT_TRUE(S::IsReferring(cue, variable, attributes, index.fields, index.derivedTypes));
    EXPECT_FALSE(S::IsReferring(plain, variable, attributes, index.fields, index.derivedTypes));
    const TwLinkedFieldAttributes exactOnly{&exact};
    const TwLinkedFieldIndex exactIndex = S::MakeLinkedFieldIndex(exactOnly);
    EXPECT_FALSE(S::IsReferring(cue, variable, exactOnly, exactIndex.fields, exactIndex.derivedTypes));
    EXPECT_TRUE(S::IsReferring(plain, variable, exactOnly, exactIndex.fields, exactIndex.derivedTypes));
}

TEST_F(TwSearchObjectUtilityReferenceTest, SameLinkedClassTwiceSearchReadsBothIndexOnlyTheFirst) {
    auto* cue = Add<TwEmCueSynthCue>(sheet, "Cue");
    cue->SetCategory1(category);
    const auto slot0 = CategoryAttribute(TwEmCueSynthCue::StaticType(), false, {"Category0"});
    const auto slot1 = CategoryAttribute(TwEmCueSynthCue::StaticType(), false, {"Category1"});
    const TwLinkedFieldAttributes attributes{slot0.get(), slot1.get()};

    EXPECT_EQ(Referring(sheet, attributes), std::vector<Pelago2Object*>{cue});
    const TwLinkedFieldIndex index = S::MakeLinkedFieldIndex(attributes);
    EXPECT_FALSE(S::IsReferring(cue, category, attributes, index.fields, index.derivedTypes));
    cue->SetCategory0(category);
    EXPECT_TRUE(S::IsReferring(cue, category, attributes, index.fields, index.derivedTypes));
}

TEST_F(TwSearchObjectUtilityReferenceTest, EmptyAttributesOrTargetsFindNothing) {
    Add<TwEmCueSynthCue>(sheet, "Cue")->SetCategory0(category);
    const auto attribute = CategoryAttribute(TwEmCueSynthCue::StaticType(), false);
    EXPECT_TRUE(Referring(sheet, {}).empty());
    std::vector<Pelago2Object*> result;
    S::GetObjectListReffered(sheet, result, {}, *attribute);
    EXPECT_TRUE(result.empty());
    // A null target matches nothing, even unset references.
    Add<TwEmCueSynthCue>(sheet, "Unset");
    S::GetObjectListReffered(sheet, result, {nullptr}, *attribute);
    EXPECT_TRUE(result.empty());
}

TEST_F(TwSearchObjectUtilityReferenceTest, UnknownFieldKeyThrowsBeforeAnythingIsFound) {
    Add<TwEmCueSynthCue>(sheet, "Cue")->SetCategory0(category);
    const auto broken = CategoryAttribute(TwEmCueSynthCue::StaticType(), false, {"Category0", "NoSuchField"});
    std::vector<Pelago2Object*> result;
    try {
        S::GetObjectListReffered(sheet, result, {category}, *broken);
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ClassTypeInfo::GetField: unknown Field!!!");
    }
    EXPECT_TRUE(result.empty());
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
