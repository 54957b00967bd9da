#include <gtest/gtest.h>

#include "object_model/classes/soundprograms/TwEmSoundProgram.h"

using namespace Vyrco::Graphics;

namespace {

TEST(TwEmSoundProgramTest, NewProgramIsUnindexedTransparentAndDependsOnItsParent) {
    TwEmSoundProgram program;
    EXPECT_EQ(program.GetProgramIndex(), -1);
    EXPECT_EQ(program.GetVolume(), 1.0f);
    EXPECT_FALSE(program.GetOmit());
    EXPECT_TRUE(program.GetEnableDependedParent());
    EXPECT_TRUE(program.GetDependingParent());
    EXPECT_EQ(program.GetObjectColor(), VyrColor(0, 0, 0, 0));
}

TEST(TwEmSoundProgramTest, ValueCopyTakesEveryPart) {
    TwEmSoundProgram source;
    source.SetProgramIndex(5);
    source.SetVolume(0.5f);
    source.SetDependingParent(false);
    TwEmSoundProgram target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetProgramIndex(), 5);
    EXPECT_EQ(target.GetVolume(), 0.5f);
    EXPECT_FALSE(target.GetDependingParent());
}

}  // namespace
