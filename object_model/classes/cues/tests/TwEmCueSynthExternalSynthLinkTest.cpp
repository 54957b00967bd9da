#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"

namespace {

TEST(TwEmCueSynthExternalSynthLinkTest, NewLinkDefaults) {
    TwEmCueSynthExternalSynthLink link;
    EXPECT_EQ(static_cast<int>(link.GetSynthType()), 13);
    EXPECT_EQ(link.GetExternalLinkCueName(), "");
    EXPECT_EQ(link.GetExternalLinkCueId(), 0u);
    EXPECT_EQ(link.GetLinkCueSheet(), nullptr);
    EXPECT_EQ(link.GetExternalLinkCueLengthMS(), 1000.0);
    EXPECT_FALSE(link.GetIsLinkCueSheetRestored());
    EXPECT_FALSE(link.GetBusSendExUseFlag0());
}

TEST(TwEmCueSynthExternalSynthLinkTest, CueNameRenamesTheLink) {
    TwEmCueSynthExternalSynthLink link;
    link.SetExternalLinkCueName("Cue_Bgm");
    EXPECT_EQ(link.GetName(), "Cue_Bgm");
    EXPECT_EQ(link.GetDisplayName(), "Cue_Bgm");
    EXPECT_EQ(link.GetExternalLinkCueName(), "Cue_Bgm");
}

TEST(TwEmCueSynthExternalSynthLinkTest, RestoredFlagAndNameOfTheLinkedCueSheet) {
    TwEmCueSynthExternalSynthLink link;
    TwEmCueSheet placeholder;
    placeholder.SetName("/WorkUnit_0/CueSheet_Bgm");
    link.SetLinkCueSheet(&placeholder);
    EXPECT_FALSE(link.GetIsLinkCueSheetRestored());
    EXPECT_EQ(link.GetLinkCueSheetName(), "CueSheet_Bgm");

    TwEmCueSheet real;
    real.SetName("CueSheet_Bgm");
    link.SetLinkCueSheet(&real);
    EXPECT_TRUE(link.GetIsLinkCueSheetRestored());
    EXPECT_EQ(link.GetLinkCueSheetName(), "CueSheet_Bgm");

    link.SetLinkCueSheet(nullptr);
    EXPECT_FALSE(link.GetIsLinkCueSheetRestored());
    EXPECT_EQ(link.GetLinkCueSheetName(), "");
}

TEST(TwEmCueSynthExternalSynthLinkTest, NoFilterFrequency) {
    TwEmCueSynthExternalSynthLink link;
    link.SetBiquadCof(0.5f);
    EXPECT_EQ(link.GetBiquadFreq(), 0.0f);
}

}  // namespace
