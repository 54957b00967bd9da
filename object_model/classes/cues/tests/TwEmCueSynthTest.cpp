#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/cues/TwEmCueSynth.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// A class derived from TwEmCueSynth with a type of its own, standing for the subclasses (tracks,
// regions) in the exact-type tests.
class DerivedSynth : public TwEmCueSynth {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<DerivedSynth>(); }
    const char* GetTypeName() const override { return "Vyrco.VyrTonweave.TwCore.DerivedSynth"; }
};

// Stands for a block: only its stored type name matters to the block-use test.
class BlockLike : public TwEmBase {
public:
    explicit BlockLike(const char* typeName) : typeName_(typeName) {}
    const char* GetTypeName() const override { return typeName_; }

private:
    const char* typeName_;
};

TEST(TwEmCueSynthTest, NewObjectDefaults) {
    TwEmCueSynth synth;
    EXPECT_EQ(synth.GetPlaybackLimits(), 1u);
    EXPECT_EQ(synth.GetRandomNoRepeatingCount(), 1);
    EXPECT_EQ(synth.GetScopeType(), TwEmCueSynth::ScopeType::All);
    EXPECT_EQ(synth.GetPlaybackRatio(), 1.0);
    EXPECT_EQ(synth.GetTrackHeightId(), 2.0);
    EXPECT_EQ(synth.GetHeight(), -1);
    EXPECT_FALSE(synth.GetSynthEndEnableFlag());
    EXPECT_FALSE(synth.GetIgnoreVeskExPlayer());
    EXPECT_FALSE(synth.GetPlaybackLimitEnableFlag());
    EXPECT_FALSE(synth.GetIsSelectorLabelEnabled());
    EXPECT_FALSE(synth.GetOmit());
    EXPECT_EQ(synth.GetSequenceDuration(), 0.0);
    EXPECT_EQ(synth.GetObjectColor(), VyrColor(0, 0, 0, 0));
    EXPECT_EQ(synth.GetSynthType(), TwEmCueSynth::SynthType::SynthPolyphonic);
    // The class answers its own can-edit flag, not the colour interface's (which is true).
    EXPECT_FALSE(synth.GetCanEditColor());
    EXPECT_TRUE(synth.ITwEmColor::GetCanEditColor());
}

TEST(TwEmCueSynthTest, InterfacePartsAnswerTheWholeObject) {
    std::unique_ptr<Pelago2Object> object(TwEmCueSynth::Create());
    auto* color = dynamic_cast<ITwEmColor*>(object.get());
    auto* omit = dynamic_cast<ITwEmOmitable*>(object.get());
    ASSERT_NE(color, nullptr);
    ASSERT_NE(omit, nullptr);
    EXPECT_EQ(color->GetTypeKey(), TwEmCueSynth::StaticType());
    EXPECT_STREQ(omit->GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmCueSynth");
    EXPECT_STREQ(TwEmCueSynth::StaticBaseName(), "CueSynth");
}

TEST(TwEmCueSynthTest, BlockUseCountsDirectChildrenOfExactlyTheBlockClass) {
    TwEmCueSynth synth;
    EXPECT_FALSE(synth.GetIsBlockUseCue());

    auto* plain = new TwEmBase();
    Pelago2Object::AppendChildLink(&synth, plain);
    Pelago2Object::AppendChildLink(plain, new BlockLike("Vyrco.VyrTonweave.TwCore.TwEmBlock"));
    Pelago2Object::AppendChildLink(&synth, new BlockLike("Vyrco.VyrTonweave.TwCore.TwEmBlockDerived"));
    EXPECT_FALSE(synth.GetIsBlockUseCue());

    Pelago2Object::AppendChildLink(&synth, new BlockLike("Vyrco.VyrTonweave.TwCore.TwEmBlock"));
    Pelago2Object::AppendChildLink(&synth, new TwEmBase());
    const bool& uses = synth.GetIsBlockUseCue();
    EXPECT_TRUE(uses);
}

TEST(TwEmCueSynthTest, CopiesCarryEveryPart) {
    TwEmCueSynth source;
    source.SetCueID(42);
    source.SetLanguageName("ja");
    source.SetUserData("data");
    source.SetObjectColor(VyrColor(255, 1, 2, 3));
    source.SetOmit(true);
    source.SetHeight(80);
    source.SetTrackHeightId(3.0);
    source.SetVolume(0.5f);
    source.SetTomCreated(true);

    TwEmCueSynth target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    std::unique_ptr<Pelago2Object> clone(source.CreateCopy());
    for (const TwEmCueSynth* copy :
         {static_cast<const TwEmCueSynth*>(&target), dynamic_cast<const TwEmCueSynth*>(clone.get())}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetCueID(), 42u);
        EXPECT_EQ(copy->GetLanguageName(), "ja");
        EXPECT_EQ(copy->GetUserData(), "data");
        EXPECT_EQ(copy->GetObjectColor(), VyrColor(255, 1, 2, 3));
        EXPECT_TRUE(copy->GetOmit());
        EXPECT_EQ(copy->GetHeight(), 80);
        EXPECT_EQ(copy->GetTrackHeightId(), 3.0);
        EXPECT_EQ(copy->GetVolume(), 0.5f);
        EXPECT_TRUE(copy->GetTomCreated());
        EXPECT_TRUE(copy->GetEmUniqId() == source.GetEmUniqId());
    }
}

TEST(TwEmCueSynthTest, ValueCopyBetweenDifferentExactClassesIsRefused) {
    TwEmCueSynth synth;
    synth.SetCueID(7);
    DerivedSynth derived;
    derived.SetCueID(9);
    EXPECT_FALSE(synth.CopyValuesFrom(&derived));
    EXPECT_FALSE(derived.CopyValuesFrom(&synth));
    EXPECT_EQ(synth.GetCueID(), 7u);
    EXPECT_EQ(derived.GetCueID(), 9u);
}

}  // namespace

#include "object_model/classes/switches/TwEmSwitchVariable.h"

namespace {

// Stands for the selector class by its stored type name.
class SelectorLike : public TwEmSwitchVariable {
public:
    const char* GetTypeName() const override { return "Vyrco.VyrTonweave.TwCore.TwEmSelector"; }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<SelectorLike>(); }
};

TEST(TwEmCueSynthTest, SwitchReferenceKindByReferenceAndType) {
    using Type = TwEmCueSynth::SynthType;
    TwEmGameVariable variable;
    SelectorLike selector;
    TwEmSwitchVariable plain;
    const struct {
        TwEmSwitchVariable* reference;
        Type type;
        int kind;
    } table[] = {
        {nullptr, Type::SynthSwitch, 0},       {&variable, Type::SynthSwitch, 2},
        {&variable, Type::SynthPolyphonic, 0}, {&selector, Type::SynthSwitch, 3},
        {&selector, Type::SynthPolyphonic, 4}, {&selector, Type::TrackTransition, 5},
        {&selector, Type::SynthRandom, 0},     {&plain, Type::SynthSwitch, 0},
    };
    for (const auto& row : table) {
        TwEmCueSynth synth;
        synth.SetSwitchVariable(row.reference);
        synth.SetSynthType(row.type);
        EXPECT_EQ(synth.GetSwitchReferenceKind(), row.kind) << static_cast<int>(row.type);
    }
}

}  // namespace
