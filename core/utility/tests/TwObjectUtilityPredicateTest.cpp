#include <gtest/gtest.h>

#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingMap.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using U = TwObjectUtility;

class TwObjectUtilityPredicateTest : public Testing::ProjectTreeFixture {};

TEST_F(TwObjectUtilityPredicateTest, OmissionReachesEveryDescendant) {
    auto* cue = NewRoot<TwEmCueSynthCue>("Cue");
    auto* deep = Add<TwEmCueSynthWaveform>(Add<TwEmCueSynthSubSynth>(Add<TwEmCueSynthTrack>(cue, "T"), "S"), "W");
    EXPECT_FALSE(U::IsOmitted(deep));
    cue->SetOmit(true);
    EXPECT_TRUE(U::IsOmitted(deep));
    EXPECT_TRUE(U::IsOmitted(cue));
    EXPECT_FALSE(U::IsOmitted(nullptr));
}

TEST_F(TwObjectUtilityPredicateTest, LockedStreamFolderNeedsBothFlags) {
    auto* folder = NewRoot<TwEmWaveformSubFolder>("Stream");
    auto* inner = Add<TwEmWaveformSubFolder>(folder, "Inner");
    auto* wave = Add<TwEmWaveform>(inner, "a.wav");
    folder->SetStreamQdpRoot(true);
    EXPECT_FALSE(U::IsInLockedStreamQdpFolder(wave));
    folder->SetLockEditMaterial(true);
    EXPECT_TRUE(U::IsInLockedStreamQdpFolder(wave));
    EXPECT_TRUE(U::IsInLockedStreamQdpFolder(inner));
    EXPECT_FALSE(U::IsInLockedStreamQdpFolder(folder));
    EXPECT_TRUE(U::IsInOrUnderLockedStreamQdpFolder(folder));
    EXPECT_TRUE(U::IsInOrUnderLockedStreamQdpFolder(wave));
    folder->SetStreamQdpRoot(false);
    EXPECT_FALSE(U::IsInOrUnderLockedStreamQdpFolder(wave));
}

TEST_F(TwObjectUtilityPredicateTest, PanTypeFallsBackToTheCueThenToOne) {
    auto* cue = NewRoot<TwEmCueSynthCue>("Cue");
    auto* region = Add<TwEmCueSynthWaveform>(Add<TwEmCueSynthTrack>(cue, "T"), "W");
    region->SetPanType(TwEmVoiceParam::PanType::Default);
    cue->SetPanType(TwEmVoiceParam::PanType::Default);
    EXPECT_EQ(U::GetEffectivePanType(region), 1);
    cue->SetPanType(TwEmVoiceParam::PanType::Position3d);
    EXPECT_EQ(U::GetEffectivePanType(region), 2);
    region->SetPanType(TwEmVoiceParam::PanType::Auto);
    EXPECT_EQ(U::GetEffectivePanType(region), 3);
    EXPECT_EQ(U::GetEffectivePanType(nullptr), 1);
}

TEST_F(TwObjectUtilityPredicateTest, LanguagesAreWholeCaseSensitiveWords) {
    auto* track = NewRoot<TwEmCueSynthTrack>("Track");
    track->SetLanguageName("ja en");
    EXPECT_TRUE(U::IsLanguageIncluded(track, "en"));
    EXPECT_TRUE(U::IsLanguageIncluded(track, "ja"));
    EXPECT_FALSE(U::IsLanguageIncluded(track, "e"));
    EXPECT_FALSE(U::IsLanguageIncluded(track, "EN"));
    EXPECT_FALSE(U::IsLanguageIncluded(track, "ja en"));
    EXPECT_FALSE(U::IsLanguageIncluded(nullptr, "en"));
}

TEST_F(TwObjectUtilityPredicateTest, NestedTracksMustAllNameTheLanguage) {
    auto* cue = NewRoot<TwEmCueSynthCue>("Cue");
    auto* outer = Add<TwEmCueSynthTrack>(cue, "Outer");
    auto* sub = Add<TwEmCueSynthSubSynth>(outer, "Sub");
    auto* inner = Add<TwEmCueSynthTrack>(sub, "Inner");
    EXPECT_TRUE(U::IsTrackLanguageEnabled(inner, "ja"));
    outer->SetLanguageName("en");
    EXPECT_FALSE(U::IsTrackLanguageEnabled(inner, "ja"));
    EXPECT_TRUE(U::IsTrackLanguageEnabled(inner, "en"));
    inner->SetLanguageName("ja");
    EXPECT_FALSE(U::IsTrackLanguageEnabled(inner, "en"));
    // The sub-synth's own list is not consulted.
    sub->SetLanguageName("fr");
    outer->SetLanguageName("");
    EXPECT_TRUE(U::IsTrackLanguageEnabled(inner, "ja"));
    EXPECT_TRUE(U::IsTrackLanguageEnabled(nullptr, "ja"));
}

TEST_F(TwObjectUtilityPredicateTest, TargetKindsAndTheInteriorLibrary) {
    auto* root = NewRoot();
    auto* settings = Add<TwEmUserSettings>(root, "UserSettings");
    auto* maps = Add<TwEmTargetPreviewSettingMapFolder>(settings, "Maps");
    auto* pc = Add<TwEmTargetConfigPc>(root, "PC");
    auto* web = Add<TwEmTargetConfigWebGl>(root, "Web");
    auto* publicTarget = Add<TwEmTargetConfigPublic>(root, "Public");
    EXPECT_TRUE(U::IsNativePlatformTarget(pc));
    EXPECT_FALSE(U::IsNativePlatformTarget(web));
    EXPECT_FALSE(U::IsNativePlatformTarget(publicTarget));
    EXPECT_TRUE(U::IsNonPublicTarget(web));
    EXPECT_FALSE(U::IsNonPublicTarget(publicTarget));

    EXPECT_FALSE(U::IsConnectInteriorLibraryOfTarget(root, web));
    try {
        U::IsConnectInteriorLibraryOfTarget(root, pc);
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "Invalid Preview Setting");
    }
    auto* preview = Add<TwEmTargetPreviewSettingPc>(settings, "PreviewPc");
    auto* map = Add<TwEmTargetPreviewSettingMap>(maps, "Map");
    map->SetTargetConfigUniqId(pc->GetEmUniqId());
    map->SetPreviewSettings(preview);
    preview->SetIsConnectInteriorLibrary(false);
    EXPECT_FALSE(U::IsConnectInteriorLibraryOfTarget(root, pc));
    preview->SetIsConnectInteriorLibrary(true);
    EXPECT_TRUE(U::IsConnectInteriorLibraryOfTarget(pc, pc));
    // A public target paired with a PC preview setting is refused.
    map->SetTargetConfigUniqId(publicTarget->GetEmUniqId());
    EXPECT_THROW(U::IsConnectInteriorLibraryOfTarget(root, publicTarget), const char*);
}

TEST_F(TwObjectUtilityPredicateTest, NamesAndMaterialObjects) {
    auto* folder = NewRoot<TwEmWaveformSubFolder>("Sub");
    EXPECT_TRUE(U::HasRelativeName(folder));
    EXPECT_FALSE(U::HasRelativeName(NewRoot<TwEmWaveform>("/Game/Materials/a.wav")));
    EXPECT_FALSE(U::HasRelativeName(NewRoot<TwEmWaveform>("")));
    EXPECT_TRUE(U::IsMaterialRelatedObject(folder));
    EXPECT_TRUE(U::IsMaterialRelatedObject(NewRoot<TwEmEncodeJob>("Job")));
    EXPECT_TRUE(U::IsMaterialRelatedObject(NewRoot<TwEmEncodeJobParamInsertSilenceIntro>("Intro")));
    EXPECT_FALSE(U::IsMaterialRelatedObject(NewRoot<TwEmWaveformFolder>("Plain")));
    auto* sheet = NewRoot<TwEmCueSheet>("Sheet");
    EXPECT_FALSE(U::IsQdpBuildSkipped(sheet));
    sheet->SetSkipQdpBuild(true);
    EXPECT_TRUE(U::IsQdpBuildSkipped(sheet));
}

TEST(TwObjectUtilityExtensionTest, MaterialExtensions) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"WAV", true, false}, {"AiFf", true, false}, {"zqv", true, false}, {"klqmx", true, false},
        {"wave", false, false}, {".wav", false, false}, {"MIDI", false, true}, {"mid", false, true},
        {"", false, false},
    };
    for (const auto& [extension, audio, midi] : cases) {
        EXPECT_EQ(U::IsSupportedAudioExtension(extension), audio) << extension;
        EXPECT_EQ(U::IsMidiExtension(extension), midi) << extension;
        EXPECT_EQ(U::IsSupportedMaterialExtension(extension), audio || midi) << extension;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
