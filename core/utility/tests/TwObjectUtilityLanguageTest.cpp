#include <gtest/gtest.h>

#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using U = TwObjectUtility;

class TwObjectUtilityLanguageTest : public Testing::ProjectTreeFixture {
protected:
    void SetUp() override {
        info = NewRoot<TwEmMaterialInfoFile>("MaterialInfo");
        english = NewRoot<TwEmLanguageSetting>("English");
        english->SetReferenceFolderName("en");
        japanese = NewRoot<TwEmLanguageSetting>("Japanese");
        japanese->SetReferenceFolderName("ja");
    }

    TwEmMaterialInfoFile* info = nullptr;
    TwEmLanguageSetting* english = nullptr;
    TwEmLanguageSetting* japanese = nullptr;
};

TEST_F(TwObjectUtilityLanguageTest, LanguageFoldersAndTheirRootAreMarked) {
    auto* materials = Add<TwEmWaveformFolder>(info, "Materials");
    auto* voice = Add<TwEmWaveformSubFolder>(materials, "Voice");
    auto* en = Add<TwEmWaveformSubFolder>(voice, "en");
    auto* ja = Add<TwEmWaveformSubFolder>(voice, "ja");
    auto* upper = Add<TwEmWaveformSubFolder>(voice, "EN");
    auto* stale = Add<TwEmWaveformSubFolder>(materials, "Old");
    stale->SetLanguageUseFlag(true);
    stale->SetLanguageInfoString("was a language");

    U::UpdateLanguageFolderFlags(voice, {english, japanese});
    EXPECT_TRUE(en->GetLanguageUseFlag());
    EXPECT_EQ(en->GetLanguageInfoString(), "English");
    EXPECT_EQ(ja->GetLanguageInfoString(), "Japanese");
    EXPECT_TRUE(voice->GetLanguageUseFlag());
    EXPECT_EQ(voice->GetLanguageInfoString(), "Language Root");
    EXPECT_FALSE(upper->GetLanguageUseFlag());
    EXPECT_FALSE(stale->GetLanguageUseFlag());
    EXPECT_EQ(stale->GetLanguageInfoString(), "");
    // The starting folder (voice's parent) itself is not recomputed.
    EXPECT_FALSE(materials->GetLanguageUseFlag());

    // An empty list clears everything below the starting folder.
    U::UpdateLanguageFolderFlags(voice, {});
    EXPECT_FALSE(en->GetLanguageUseFlag());
    EXPECT_FALSE(voice->GetLanguageUseFlag());
    EXPECT_EQ(voice->GetLanguageInfoString(), "");
}

TEST_F(TwObjectUtilityLanguageTest, LanguageFolderWithoutAWaveformFolderParentIsMarkedAlone) {
    auto* top = Add<TwEmWaveformFolder>(info, "Top");
    // A material holding a folder: the folder's parent is no waveform folder.
    auto* holder = Add<TwEmWaveform>(top, "holder.wav");
    auto* alone = Add<TwEmWaveformFolder>(holder, "en");
    auto* en = Add<TwEmWaveformFolder>(top, "en");
    auto* nested = Add<TwEmWaveformFolder>(en, "ja");
    U::UpdateLanguageFolderFlags(top, {english, japanese});
    EXPECT_TRUE(alone->GetLanguageUseFlag());
    EXPECT_EQ(alone->GetLanguageInfoString(), "English");
    EXPECT_TRUE(nested->GetLanguageUseFlag());
    // A language folder that holds another language's folder stays that language's folder.
    EXPECT_EQ(en->GetLanguageInfoString(), "English");
    // The starting folder itself becomes the root of the language folder directly in it.
    EXPECT_TRUE(top->GetLanguageUseFlag());
    EXPECT_EQ(top->GetLanguageInfoString(), "Language Root");
    // Nothing happens for an object that neither is nor lies in a waveform folder.
    nested->SetLanguageUseFlag(false);
    U::UpdateLanguageFolderFlags(info, {english, japanese});
    EXPECT_FALSE(nested->GetLanguageUseFlag());
}

TEST_F(TwObjectUtilityLanguageTest, FlaggedFolderChecksWalkOnlyThroughWaveformFolders) {
    auto* root = Add<TwEmWaveformFolder>(info, "Voice");
    auto* en = Add<TwEmWaveformSubFolder>(root, "en");
    auto* sub = Add<TwEmWaveformSubFolder>(en, "sub");
    auto* material = Add<TwEmWaveform>(sub, "hello.wav");
    auto* plain = Add<TwEmWaveform>(Add<TwEmWaveformFolder>(info, "Sfx"), "boom.wav");
    en->SetLanguageUseFlag(true);
    EXPECT_TRUE(U::IsInFlaggedWaveformFolder(material));
    EXPECT_FALSE(U::IsInFlaggedWaveformFolder(plain));
    EXPECT_FALSE(U::IsInFlaggedWaveformFolder(en));
    EXPECT_TRUE(U::IsFlaggedOrInFlaggedWaveformFolder(en));
    EXPECT_TRUE(U::IsFlaggedOrInFlaggedWaveformFolder(sub));
    EXPECT_FALSE(U::IsFlaggedOrInFlaggedWaveformFolder(root));
    EXPECT_FALSE(U::IsInFlaggedWaveformFolder(nullptr));
}

TEST_F(TwObjectUtilityLanguageTest, LanguageUseIgnoresOmittedRegionsAndTracks) {
    auto* en = Add<TwEmWaveformFolder>(Add<TwEmWaveformFolder>(info, "Voice"), "en");
    en->SetLanguageUseFlag(true);
    auto* localized = Add<TwEmWaveform>(en, "hello.wav");

    auto* sheet = NewRoot<TwEmCueSheet>("Sheet");
    auto* cue = Add<TwEmCueSynthCue>(sheet, "Cue");
    auto* track = Add<TwEmCueSynthTrack>(cue, "Track");
    auto* region = Add<TwEmCueSynthWaveform>(track, "Region");
    region->SetLinkWaveform(localized);
    EXPECT_TRUE(U::UsesLanguageMaterials(sheet));
    track->SetOmit(true);
    EXPECT_FALSE(U::UsesLanguageMaterials(sheet));
    EXPECT_TRUE(U::IsOmittedInTree(region));
    track->SetOmit(false);
    region->SetOmit(true);
    EXPECT_FALSE(U::UsesLanguageMaterials(sheet));

    auto* named = Add<TwEmCueSynthTrack>(cue, "Named");
    named->SetLanguageName("English");
    EXPECT_TRUE(U::UsesLanguageMaterials(sheet));
    cue->SetOmit(true);
    EXPECT_FALSE(U::UsesLanguageMaterials(sheet));
    EXPECT_FALSE(U::UsesLanguageMaterials(nullptr));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
