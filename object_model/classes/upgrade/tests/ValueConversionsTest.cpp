#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/upgrade/ValueConversions.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"

using namespace Vyrco::Pelago;

namespace {

using Vyrco::Zqv2::VyrTonweave::TwObjects::CurveType;
using Vyrco::Zqv2::VyrTonweave::TwObjects::EncodeType;
using Vyrco::Zqv2::VyrTonweave::TwObjects::TriskControlGraphType;

int CountChildrenNamed(const Pelago2Object& parent, const std::string& name) {
    int count = 0;
    for (const Pelago2Object* child = parent.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        count += child->GetName() == name ? 1 : 0;
    }
    return count;
}

TEST(ValueConversionsTest, NullObjectsChangeNothing) {
    EXPECT_FALSE(ConvertPlaybackParamPan3DSpread(nullptr));
    EXPECT_FALSE(ConvertParameterConditionPan3DSpread(nullptr));
    EXPECT_FALSE(ConvertTriskGraphPan3DSpread(nullptr));
    EXPECT_FALSE(ConvertMixerTriskGraphPanSpread(nullptr));
    EXPECT_FALSE(ConvertPlayerFaderCurveType(nullptr));
    EXPECT_FALSE(ConvertCueMusicTransitionCurveType(nullptr));
    EXPECT_FALSE(ConvertWaveformFadeCurveTypes(nullptr));
    EXPECT_FALSE(ConvertEncodeTypes(nullptr));
    EXPECT_FALSE(ConvertReservedOutputPortFlag(nullptr));
    EXPECT_FALSE(ConvertCuePos3dTriskControls(nullptr));
    TwEmBusMap map;
    EXPECT_FALSE(ConvertBusSendGraphsToLocalBusMap(nullptr, &map));
    EXPECT_FALSE(ConvertPlaybackParamBusSend(nullptr, &map));
}

TEST(ValueConversionsTest, Pan3DSpreadBecomesPanWideness) {
    TwEmActionPlaybackParam action;
    action.SetParameterType(TriskControlGraphType::Pan3DSpread);
    EXPECT_TRUE(ConvertPlaybackParamPan3DSpread(&action));
    EXPECT_EQ(action.GetParameterType(), TriskControlGraphType::PanWideness);
    EXPECT_FALSE(ConvertPlaybackParamPan3DSpread(&action));

    TwEmParameterActionCondition condition;
    condition.SetObserveValueType(TriskControlGraphType::Pan3DSpread);
    EXPECT_TRUE(ConvertParameterConditionPan3DSpread(&condition));
    EXPECT_EQ(condition.GetObserveValueType(), TriskControlGraphType::PanWideness);
}

TEST(ValueConversionsTest, GraphsAreRenamedUnlessASiblingHasTheName) {
    TwEmBase parent;
    auto* graph = new TwEmTriskGraph;
    graph->SetName("Pan3DSpread");
    graph->SetControlDestinationType(TriskControlGraphType::Pan3DSpread);
    ASSERT_TRUE(Pelago2Object::AppendChildLink(&parent, graph));
    EXPECT_TRUE(ConvertTriskGraphPan3DSpread(graph));
    EXPECT_EQ(graph->GetName(), "PanWideness");
    EXPECT_EQ(graph->GetControlDestinationType(), TriskControlGraphType::PanWideness);

    auto* second = new TwEmTriskGraph;
    second->SetName("Pan3DSpread");
    second->SetControlDestinationType(TriskControlGraphType::Pan3DSpread);
    ASSERT_TRUE(Pelago2Object::AppendChildLink(&parent, second));
    EXPECT_TRUE(ConvertTriskGraphPan3DSpread(second));
    EXPECT_EQ(second->GetName(), "Pan3DSpread");
    EXPECT_EQ(second->GetControlDestinationType(), TriskControlGraphType::PanWideness);
    EXPECT_EQ(CountChildrenNamed(parent, "PanWideness"), 1);

    TwEmMixerTriskGraph mixerGraph;
    mixerGraph.SetMixerTriskGraphType(TwEmMixerTriskGraph::MixerTriskGraphType::PanSpread);
    EXPECT_TRUE(ConvertMixerTriskGraphPanSpread(&mixerGraph));
    EXPECT_EQ(mixerGraph.GetName(), "PanWideness");
    EXPECT_EQ(mixerGraph.GetMixerTriskGraphType(), TwEmMixerTriskGraph::MixerTriskGraphType::PanWideness);
    EXPECT_FALSE(ConvertMixerTriskGraphPanSpread(&mixerGraph));
}

// An object with a bus-map reference part and TRISK graphs of bus sends 0 and 2 as children.
class BusSendUpgrade : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 8; ++i) {
            TwEmBusMap::SetBusName(projectMap_, static_cast<unsigned>(i), "Bus" + std::to_string(i));
        }
        for (TriskControlGraphType type : {TriskControlGraphType::BusSend0, TriskControlGraphType::Volume,
                                           TriskControlGraphType::BusSend2}) {
            auto* graph = new TwEmTriskGraph;
            graph->SetControlDestinationType(type);
            ASSERT_TRUE(Pelago2Object::AppendChildLink(&owner_, graph));
        }
    }
    TwEmBusMap projectMap_;
    TwEmActionPlaybackParam owner_;
};

TEST_F(BusSendUpgrade, CreatesOneLocalBusMapWithTheSendBusesNamed) {
    // The playback action answers its child bus map as its reference, like the converted object must.
    TwEmCueSynthCue cue;
    for (TriskControlGraphType type : {TriskControlGraphType::BusSend0, TriskControlGraphType::BusSend2}) {
        auto* graph = new TwEmTriskGraph;
        graph->SetControlDestinationType(type);
        ASSERT_TRUE(Pelago2Object::AppendChildLink(&cue, graph));
    }
    ASSERT_TRUE(ConvertBusSendGraphsToLocalBusMap(&cue, &projectMap_));
    auto* local = dynamic_cast<TwEmBusMap*>(cue.GetLastChild());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->GetName(), "BusMap_Local");
    EXPECT_EQ(local->GetDspBusName0(), "Bus0");
    EXPECT_EQ(local->GetDspBusName1(), "");
    EXPECT_EQ(local->GetDspBusName2(), "Bus2");
    EXPECT_EQ(cue.GetBusMap(), local);
    // A second run finds the bus map and creates no other.
    EXPECT_FALSE(ConvertBusSendGraphsToLocalBusMap(&cue, &projectMap_));
    EXPECT_EQ(CountChildrenNamed(cue, "BusMap_Local"), 1);
}

TEST_F(BusSendUpgrade, ObjectWithoutBusSendGraphsOrWithABusMapIsLeftAlone) {
    TwEmCueSynthCue cue;
    EXPECT_FALSE(ConvertBusSendGraphsToLocalBusMap(&cue, &projectMap_));
    EXPECT_FALSE(cue.HasChildren());
    TwEmBase noReferencePart;
    EXPECT_FALSE(ConvertBusSendGraphsToLocalBusMap(&noReferencePart, &projectMap_));
}

TEST_F(BusSendUpgrade, PlaybackActionGetsALocalMapAndTheArbitraryKind) {
    owner_.SetParameterType(TriskControlGraphType::BusSend2);
    ASSERT_TRUE(ConvertPlaybackParamBusSend(&owner_, &projectMap_));
    EXPECT_EQ(owner_.GetParameterType(), TriskControlGraphType::BusSendArbitrary);
    EXPECT_EQ(owner_.GetSendBusName(), "Bus2");
    EXPECT_EQ(CountChildrenNamed(owner_, "BusMap_Local"), 1);
    ASSERT_NE(owner_.GetBusMap(), nullptr);

    for (TriskControlGraphType kind :
         {TriskControlGraphType::BusSendArbitrary, static_cast<TriskControlGraphType>(20)}) {
        TwEmActionPlaybackParam other;
        other.SetParameterType(kind);
        EXPECT_FALSE(ConvertPlaybackParamBusSend(&other, &projectMap_));
        EXPECT_EQ(other.GetParameterType(), kind);
        EXPECT_FALSE(other.HasChildren());
    }
}

struct CurveRow {
    CurveType from;
    CurveType to;
};

class CurveUpgradeTest : public ::testing::TestWithParam<CurveRow> {};

TEST_P(CurveUpgradeTest, ObsoleteShapesMapToTheirSuccessors) {
    const bool changes = GetParam().from != GetParam().to;
    TwEmActionPlayerFader fader;
    fader.SetCurveType(GetParam().from);
    EXPECT_EQ(ConvertPlayerFaderCurveType(&fader), changes);
    EXPECT_EQ(fader.GetCurveType(), GetParam().to);
    TwEmCueSynthCue cue;
    cue.SetMusicTransitionCurveType(GetParam().from);
    EXPECT_EQ(ConvertCueMusicTransitionCurveType(&cue), changes);
    EXPECT_EQ(cue.GetMusicTransitionCurveType(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveUpgradeTest,
                         ::testing::Values(CurveRow{CurveType::Square, CurveType::SlowStartRapidEnd},
                                           CurveRow{CurveType::SquareReverse, CurveType::RapidStartSlowEnd},
                                           CurveRow{CurveType::FlatAtHalf, CurveType::InverseSCurve},
                                           CurveRow{CurveType::SCurve, CurveType::SCurve},
                                           CurveRow{CurveType::Linear, CurveType::Linear}));

TEST(ValueConversionsTest, FadeConvertsEachSideOnItsOwn) {
    TwEmCueSynthWaveformFade fade;
    fade.SetFadeInCurveType(CurveType::Linear);
    fade.SetFadeOutCurveType(CurveType::SquareReverse);
    EXPECT_TRUE(ConvertWaveformFadeCurveTypes(&fade));
    EXPECT_EQ(fade.GetFadeInCurveType(), CurveType::Linear);
    EXPECT_EQ(fade.GetFadeOutCurveType(), CurveType::RapidStartSlowEnd);
    EXPECT_FALSE(ConvertWaveformFadeCurveTypes(&fade));
}

TEST(ValueConversionsTest, EncodeTypesOfMaterialsAndTargets) {
    TwEmMaterial material;
    material.SetEncodeType(EncodeType::LPCM16);
    material.SetEncodeTypeStm(EncodeType::WAVE_16PCM);
    EXPECT_TRUE(ConvertEncodeTypes(&material));
    EXPECT_EQ(material.GetEncodeType(), EncodeType::WAV16);
    EXPECT_EQ(material.GetEncodeTypeStm(), EncodeType::WAVE_16PCM);

    TwEmTargetConfigPc target;
    target.SetEncodeType(EncodeType::KLQ);
    target.SetEncodeTypeStm(EncodeType::WAVE_16PCM);
    target.SetTargetUniqueEncodeType3(EncodeType::WAVE_24PCM);
    target.SetTargetUniqueEncodeType8(EncodeType::LPCM32);
    EXPECT_TRUE(ConvertEncodeTypes(&target));
    EXPECT_EQ(target.GetEncodeType(), EncodeType::KLQ);
    EXPECT_EQ(target.GetEncodeTypeStm(), EncodeType::WAV16);
    EXPECT_EQ(target.GetTargetUniqueEncodeType3(), EncodeType::WAV24);
    EXPECT_EQ(target.GetTargetUniqueEncodeType8(), EncodeType::WAV32f);
    EXPECT_FALSE(ConvertEncodeTypes(&target));
}

TEST(ValueConversionsTest, ReservedPortMarkIsSetOnceForAmbisonicsAnd714) {
    for (const char* name : {"_ambisonics", "_7_1_4"}) {
        TwEmOutputPort port;
        port.SetName(name);
        EXPECT_TRUE(ConvertReservedOutputPortFlag(&port)) << name;
        EXPECT_TRUE(port.GetReservedPortMark());
        EXPECT_FALSE(ConvertReservedOutputPortFlag(&port)) << name;
    }
    TwEmOutputPort plain;
    plain.SetName("_pass_through");
    EXPECT_FALSE(ConvertReservedOutputPortFlag(&plain));
    EXPECT_FALSE(plain.GetReservedPortMark());
}

TEST(ValueConversionsTest, OldPositioningControlsAreCopiedAndKept) {
    TwEmCueSynthCue cue;
    EXPECT_FALSE(ConvertCuePos3dTriskControls(&cue));
    TwEmTriskControl control;
    cue.SetPos3dTriskControlAngle(&control);
    EXPECT_TRUE(ConvertCuePos3dTriskControls(&cue));
    EXPECT_EQ(cue.GetPos3dListenerBasedAzimuthAngleTriskControl(), &control);
    EXPECT_EQ(cue.GetPos3dDistanceTriskControl(), nullptr);
    EXPECT_EQ(cue.GetPos3dTriskControlAngle(), &control);
}

}  // namespace

namespace {

TEST(CueSheetSizeConversionTest, TakesOldSizesOverAndAlwaysReportsAChange) {
    using Reservation = TwEmCueSheet::InGamePreviewMaxSizeReservationType;
    for (bool padding : {false, true}) {
        TwEmCueSheet sheet;
        sheet.SetCueSheetLimitSize(4096);
        sheet.SetCueSheetPaddingSize(2048);
        sheet.SetCueSheetPaddingSizeEnableFlag(padding);
        EXPECT_TRUE(ConvertCueSheetSizeSettings(&sheet));
        EXPECT_EQ(sheet.GetMaxSize4ManualSetting(), 4096u);
        EXPECT_EQ(sheet.GetDivisor4RoundUpSetting(), 2048u);
        EXPECT_EQ(sheet.GetInGamePreviewMaxSizeReservationType(),
                  padding ? Reservation::AutomaticAdjustment : Reservation::ManualSetting);
        EXPECT_TRUE(ConvertCueSheetSizeSettings(&sheet));
    }
    EXPECT_FALSE(ConvertCueSheetSizeSettings(nullptr));
}

}  // namespace
