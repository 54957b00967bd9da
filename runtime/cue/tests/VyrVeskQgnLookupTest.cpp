#include "runtime/cue/VyrVeskQgnLookup.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/config/VyrVeskExQgnRegistration.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/cue/tests/QgnFixture.h"

namespace {

class QgnLookupTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        vyrVeskEx_StoreConfig(nullptr);
        vyrVeskEx_SetInitializationMethod(VYRVESKEX_INIT_PLAIN);
        vyrVeskQgn_ResetBusCount();
    }
    void TearDown() override {
        vyrVeskEx_UnregisterQgn();
        vyrVeskQgn_ResetBusCount();
        vyrVeskEx_SetInitializationMethod(VYRVESKEX_INIT_NONE);
        CapturingTest::TearDown();
    }
    // Registers a binary of `version` with voice-limit groups and whatever `add` puts in.
    void Register(uint32_t version, const std::function<void(QgnBuilder&)>& add) {
        QgnBuilder q(version);
        AddVoiceLimitGroups(q, {{"Bgm", 2}, {"Se", 6}}, 32);
        add(q);
        image_ = q.Bytes();
        const int32_t size = vyrVeskEx_CalculateWorkSizeForRegisterQgnData(image_.data(), static_cast<int32_t>(image_.size()));
        work_.assign(static_cast<size_t>(size), 0);
        ASSERT_EQ(vyrVeskEx_RegisterQgnData(image_.data(), static_cast<int32_t>(image_.size()), work_.data(), size), 1);
        ErrorCapture::Clear();
    }
    static void AddSelectors(QgnBuilder& q, bool constant_labels = false) {
        TableBuilder selectors("SelectorTable", {{"Name", kStr}, {"NumLabels", kU16}, {"LabelStartIndex", kU16},
                                                 {"GlobalLabelIndex", kU16}});
        selectors.Str(0, 0, "Area").Set(0, 1, uint16_t{2}).Set(0, 2, uint16_t{0}).Set(0, 3, uint16_t{0});
        selectors.Str(1, 0, "Weather").Set(1, 1, uint16_t{3}).Set(1, 2, uint16_t{2}).Set(1, 3, uint16_t{0});
        selectors.Fold(constant_labels);
        q.Table(VYRVESKQGN_SELECTOR_TABLE, selectors.Bytes());
        TableBuilder strings("StringValueTable", {{"String", kStr}});
        const char* labels[] = {"Cave", "Field", "Rain", "Snow", "Sun"};
        for (uint32_t i = 0; i < 5; ++i) {
            strings.Str(i, 0, labels[i]);
        }
        q.Table(VYRVESKQGN_STRING_VALUE_TABLE, strings.Bytes());
    }
    std::vector<uint8_t> image_;
    std::vector<uint8_t> work_;
};

TEST_F(QgnLookupTest, SelectorsAreFoundCaseSensitivelyAndTheirGlobalLabelsWritten) {
    Register(0x01370000, [](QgnBuilder& q) { AddSelectors(q); });
    int32_t index = -5;
    EXPECT_EQ(vyrVeskQgn_FindSelector("Weather", &index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(vyrVeskQgn_FindSelector("weather", &index), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"W2020120107:Specified selector 'weather' is not found."});
    int32_t selector = -1;
    int32_t label = -1;
    EXPECT_EQ(vyrVeskQgn_FindSelectorLabel("Weather", "Snow", &selector, &label), 1);
    EXPECT_EQ(label, 1);
    const char* selector_name = nullptr;
    const char* label_name = nullptr;
    ASSERT_EQ(vyrVeskQgn_GetSelectorLabelNames(1, 2, &selector_name, &label_name), 1);
    EXPECT_STREQ(label_name, "Sun");

    vyrVeskExQgn_SetGlobalLabelToSelectorByIndex(1, 3);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2017060223:Specified label index(=3) was not found."});
    EXPECT_EQ(vyrVeskQgn_GetSelectorGlobalLabel(1), 0);
    vyrVeskExQgn_SetGlobalLabelToSelectorByIndex(1, 2);
    EXPECT_EQ(vyrVeskQgn_GetSelectorGlobalLabel(1), 2);
    vyrVeskExQgn_SetGlobalLabelToSelectorByName("Area", "Field");
    EXPECT_EQ(vyrVeskQgn_GetSelectorGlobalLabel(0), 1);
    vyrVeskExQgn_SetGlobalLabelToSelectorByName("Area", "Sun");
    vyrVeskExQgn_SetGlobalLabelToSelectorByName("Nowhere", "Sun");
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2017051701:Specified label name(=Sun) was not found.",
                                                              "E2017051700:Specified selector name(=Nowhere) was not "
                                                              "found."}));
}

TEST_F(QgnLookupTest, AConstantGlobalLabelColumnCannotBeWritten) {
    Register(0x01370000, [](QgnBuilder& q) { AddSelectors(q, true); });
    vyrVeskExQgn_SetGlobalLabelToSelectorByIndex(0, 1);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2019040803:The value can not be recorded because the "
                                                             "QGN format is invalid."});
    EXPECT_EQ(vyrVeskQgn_GetSelectorGlobalLabel(0), 0);
}

TEST_F(QgnLookupTest, BusNamesFollowTheVersion) {
    auto names = [](QgnBuilder& q) {
        TableBuilder t("BusNameTable", {{"Name", kStr}, {"Index", kU16}});
        t.Str(0, 0, "BUS0").Str(1, 0, "MasterOut").Str(2, 0, "Reverb");
        q.Table(VYRVESKQGN_BUS_NAME_TABLE, t.Bytes());
    };
    Register(0x01090000, names);
    EXPECT_EQ(vyrVeskEx_GetBusIndexByName("MasterOut"), 0);
    EXPECT_EQ(vyrVeskEx_GetBusIndexByName("BUS5"), 5);
    EXPECT_EQ(vyrVeskEx_GetBusIndexByName("Reverb"), 0xFFFF);
    vyrVeskEx_UnregisterQgn();
    Register(0x01370000, names);
    EXPECT_EQ(vyrVeskEx_GetBusIndexByName("MasterOut"), 1);
    EXPECT_EQ(vyrVeskEx_GetBusIndexByName("Reverb"), 2);
    EXPECT_EQ(vyrVeskEx_GetBusIndexByName("BUS5"), 0xFFFF);
    EXPECT_EQ(vyrVeskQgn_GetMasterBusIndex(), 1);
}

TEST_F(QgnLookupTest, GameVariablesAreReadAndWrittenInTheBinary) {
    Register(0x01370000, [](QgnBuilder& q) {
        TableBuilder vars("GameVariableTable", {{"Id", kU16}, {"DefaultValue", kF32}});
        vars.Set(0, 0, uint16_t{3}).Set(0, 1, 0.25f).Set(1, 0, uint16_t{9}).Set(1, 1, 0.75f);
        q.Table(VYRVESKQGN_GAME_VARIABLE_TABLE, vars.Bytes());
        TableBuilder names("GameVariableNameTable", {{"Name", kStr}, {"Index", kU16}});
        names.Str(0, 0, "Danger").Set(0, 1, uint16_t{1}).Str(1, 0, "Speed").Set(1, 1, uint16_t{0});
        q.Table(VYRVESKQGN_GAME_VARIABLE_NAME_TABLE, names.Bytes());
    });
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    float value = 0;
    EXPECT_EQ(vyrVeskQgn_GetGameVariableByName(t, "Danger", &value), 1);
    EXPECT_FLOAT_EQ(value, 0.75f);
    vyrVeskQgn_SetGameVariableById(3, 0.5f);
    EXPECT_EQ(vyrVeskQgn_GetGameVariableById(t, 3, &value), 1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    VyrVeskExGameVariableInfo info = {};
    ASSERT_EQ(vyrVeskQgn_GetGameVariableInfo(t, 0, &info), 1);
    EXPECT_STREQ(info.name, "Speed");
    EXPECT_EQ(info.id, 3u);
    EXPECT_EQ(vyrVeskQgn_GetGameVariableById(t, 4, &value), 0);
    vyrVeskQgn_SetGameVariableByName("Nothing", 1.0f);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2012091300:Not exist game-variable 'ID:4'",
                                                              "E2012091303:Not exist game-variable 'Name:Nothing'"}));
    vyrVeskEx_UnregisterQgn();
    vyrVeskQgn_SetGameVariableById(3, 0.5f);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"W2023051001:QGN file is not registered."});
}

TEST_F(QgnLookupTest, CategoriesTriskControlsAndDuckoRows) {
    Register(0x01000000, [](QgnBuilder& q) {
        TableBuilder categories("CategoryTable", {{"Id", kU32}, {"GroupIndex", kU16}, {"CommandIndex", kU16}});
        categories.Set(0, 0, uint32_t{4}).Set(0, 1, uint16_t{0}).Set(0, 2, uint16_t{0xFFFF});
        categories.Set(1, 0, uint32_t{8}).Set(1, 1, uint16_t{1}).Set(1, 2, uint16_t{0xFFFF});
        q.Table(VYRVESKQGN_CATEGORY_TABLE, categories.Bytes());
        TableBuilder names("CategoryNameTable", {{"Name", kStr}, {"Index", kU16}});
        names.Str(0, 0, "Music").Set(0, 1, uint16_t{0}).Str(1, 0, "Voice").Set(1, 1, uint16_t{1});
        q.Table(VYRVESKQGN_CATEGORY_NAME_TABLE, names.Bytes());
        TableBuilder controls("TriskControlNameTable", {{"Name", kStr}, {"Id", kU16}});
        controls.Str(0, 0, "Speed").Set(0, 1, uint16_t{1005});
        q.Table(VYRVESKQGN_TRISK_CONTROL_NAME_TABLE, controls.Bytes());
        std::vector<TableBuilder::Column> ducko_columns = {{"Src", kU16},       {"Dest", kU16},
                                                           {"DecrementTime", kU16}, {"IncrementTime", kU16},
                                                           {"Level", kF32},     {"HoldType", kU8},
                                                           {"HoldTime", kU16},  {"CountPausingCue", kU8},
                                                           {"ParameterId", kU16}, {"StartCurveType", kU8},
                                                           {"StartCurveStrength", kU8}, {"EndCurveType", kU8},
                                                           {"EndCurveStrength", kU8}};
        TableBuilder ducko("DuckoTable", ducko_columns);
        ducko.Set(0, 8, uint16_t{1005}).Set(0, 10, uint8_t{50}).Set(0, 12, uint8_t{200});
        q.Table(VYRVESKQGN_DUCKO_TABLE, ducko.Bytes());
    });
    EXPECT_EQ(vyrVeskQgn_GetCategoryIndexById(8), 1);
    EXPECT_EQ(vyrVeskQgn_GetCategoryIndexByName("Voice"), 1);
    EXPECT_EQ(vyrVeskQgn_GetCategoryIndexById(5), 0xFFFF);
    EXPECT_EQ(vyrVeskQgn_GetCategoryIndexByName("voice"), 0xFFFF);
    EXPECT_EQ(vyrVeskQgn_GetCategoryIndexByName(nullptr), 0xFFFF);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"W2013013001:Specified category id '5' is not found.",
                                                              "W2024012304:Specified category(name:voice) is not "
                                                              "found.",
                                                              "W2023091200:Invalid parameter."}));
    VyrVeskExCategoryInfo info = {};
    ASSERT_EQ(vyrVeskQgn_GetCategoryInfo(1, &info), 1);
    EXPECT_STREQ(info.name, "Voice");
    EXPECT_EQ(info.group_no, 1u);
    EXPECT_FLOAT_EQ(info.volume, 1.0f);
    EXPECT_EQ(info.cue_limit, -1);
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    EXPECT_EQ(vyrVeskQgn_GetTriskControlIdByName(t, "Speed"), 0x10005);
    EXPECT_STREQ(vyrVeskQgn_GetTriskControlName(t, 0x10005), "Speed");
    VyrVeskQgnDuckoRow ducko = {};
    ASSERT_EQ(vyrVeskQgn_GetDucko(0, &ducko), 1);
    EXPECT_EQ(ducko.parameter_id, 0x10005);
    EXPECT_FLOAT_EQ(ducko.start_curve_strength, 0.5f);
    EXPECT_FLOAT_EQ(ducko.end_curve_strength, 2.0f);
    EXPECT_EQ(vyrVeskQgn_CheckCategory(8, "Voice"), 1);
    EXPECT_EQ(vyrVeskQgn_CheckCategory(8, "Music"), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{
                                        "W2013080811:Specified category('Music') informarion is different from QGN."});
    EXPECT_EQ(vyrVeskQgn_GetVoiceLimitGroupIndex("Se"), 1);
}

TEST(QgnRows, TriskControlIdsMapByVersion) {
    EXPECT_EQ(vyrVeskQgn_MapTriskControlId(1005, 0x01000000), 0x10005);
    EXPECT_EQ(vyrVeskQgn_MapTriskControlId(10005, 0x00800000), 0x10005);
    EXPECT_EQ(vyrVeskQgn_MapTriskControlId(1005, 0x00800000), 0x103ED);
    EXPECT_EQ(vyrVeskQgn_MapTriskControlId(1005, 0x01270000), 0x103ED);
}

}  // namespace
