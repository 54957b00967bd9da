#include <gtest/gtest.h>

#include "object_model/classes/soundprograms/TwEmSoundProgramBank.h"

namespace {

TEST(TwEmSoundProgramBankTest, BankNumberSplitsIntoMsbAndLsb) {
    const struct {
        std::int32_t bank, msb, lsb;
    } table[] = {{-1, 127, 127}, {300, 2, 44}, {16383, 127, 127}, {16384, 0, 0}, {0, 0, 0}, {127, 0, 127}};
    for (const auto& row : table) {
        TwEmSoundProgramBank bank;
        bank.SetBankIndex(row.bank);
        EXPECT_EQ(bank.GetBankIndexMSB(), row.msb) << row.bank;
        EXPECT_EQ(bank.GetBankIndexLSB(), row.lsb) << row.bank;
    }
}

TEST(TwEmSoundProgramBankTest, DefaultsAndIgnoredWrites) {
    TwEmSoundProgramBank bank;
    EXPECT_EQ(bank.GetBankIndex(), -1);
    EXPECT_EQ(bank.GetVolume(), 1.0f);
    EXPECT_TRUE(bank.GetExpand());
    EXPECT_TRUE(bank.GetIsEdited());
    bank.SetBankIndex(300);
    bank.SetBankIndexMSB(5);
    bank.SetBankIndexLSB(5);
    EXPECT_EQ(bank.GetBankIndex(), 300);

    // The two computed values share one cache.
    const std::int32_t& msb = bank.GetBankIndexMSB();
    EXPECT_EQ(msb, 2);
    bank.GetBankIndexLSB();
    EXPECT_EQ(msb, 44);
}

TEST(TwEmSoundProgramBankTest, CopiesCarryPathsAndFileInfo) {
    TwEmSoundProgramBank source;
    source.SetBankFilePath("banks/a/bank.xml");
    source.SetMaterialInfoFilePath("banks/a/Bank.materialinfo");
    source.SetVersionInfo("1.2");
    source.SetBankIndex(7);
    TwEmSoundProgramBank target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetBankFilePath(), "banks/a/bank.xml");
    EXPECT_EQ(target.GetMaterialInfoFilePath(), "banks/a/Bank.materialinfo");
    EXPECT_EQ(target.GetVersionInfo(), "1.2");
    EXPECT_EQ(target.GetBankIndex(), 7);
    TwEmCategoryHolder holder;
    EXPECT_FALSE(target.CopyValuesFrom(&holder));
}

}  // namespace

#include "object_model/classes/soundprograms/TwEmSoundProgramKeyGroup.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"

namespace {

TEST(TwEmSoundProgramKeyGroupTest, DefaultsAndWaveformName) {
    TwEmSoundProgramKeyGroup group;
    EXPECT_EQ(group.GetGroupNumber(), -1);
    EXPECT_EQ(group.GetMinNoteNumber(), -1);
    EXPECT_EQ(group.GetMaxNoteNumber(), -1);
    EXPECT_EQ(group.GetCentralNoteNumber(), -1);
    EXPECT_EQ(group.GetRefWaveform(), nullptr);
    EXPECT_EQ(group.GetRefWaveformName(), "");
    EXPECT_TRUE(group.GetEgEnableFlag());
    EXPECT_EQ(group.GetEgSustainLevel(), 1.0f);
    EXPECT_EQ(group.GetEgReleaseTimeMs(), 200.0f);
    EXPECT_EQ(group.GetEgDecayCurveStrength(), 1.0f);
    EXPECT_EQ(group.GetEgAttackTimeMs(), 0.0f);
    EXPECT_EQ(group.GetVolume(), 1.0f);
    EXPECT_FALSE(group.CanRename());

    TwEmWaveform waveform;
    waveform.SetName("piano_c4.wav");
    group.SetRefWaveform(&waveform);
    EXPECT_EQ(group.GetRefWaveformName(), "piano_c4.wav");
    TwEmSoundProgramKeyGroup copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&group));
    EXPECT_EQ(copy.GetRefWaveform(), &waveform);
}

}  // namespace
