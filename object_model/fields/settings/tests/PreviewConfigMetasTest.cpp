#include <gtest/gtest.h>

#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;
using TwAttributes::TwFieldEditorAttribute;
using PreviewConfigMetasTest = FullMetaFixture;

constexpr const char* kTip = "Max Parameter Blocksinformation";

// Category, display and numeric editor of each limit as the property view reads them.
struct LimitCase {
    const char* key;
    int32_t category;
    int32_t order;
    int32_t preset;
    const char* name;
    bool editorFlag;
    double maximum;
    double minimum;
    double step;
};

const LimitCase kLimits[] = {
    {"VeskExMaxParameterBlocks", 108, 10, 24, "Max Parameter Blocks", true, 2048, 0, 1},
    {"VeskExMaxVoiceLimitGroups", 108, 20, 24, "Max VoiceLimit Groups", true, 100, 0, 1},
    {"VeskExMaxCategories", 108, 30, 24, "Max Categories", true, 100, 0, 1},
    {"VeskExCategoriesPerPlayback", 108, 40, 24, "Max Categories Per Playback", true, 16, 0, 1},
    {"VeskExMaxSequences", 108, 50, 24, "Max Sequences", true, 1000, 0, 1},
    {"VeskExMaxTracks", 108, 60, 24, "Max Tracks", true, 2000, 0, 1},
    {"VeskExMaxTrackItems", 108, 70, 24, "Max Track Items", true, 4000, 0, 1},
    {"VeskExMaxFaders", 108, 80, 24, "Max Faders", true, 16, 0, 1},
    {"VeskExMaxPitch", 108, 90, 49, "Max Pitch", false, 22000, 1200, 100},
    {"VeskExMaxNsrVoices", 108, 110, 24, "Max NSR Voices", true, 1000, 0, 1},
    {"KLQMXMaxVoices", 109, 120, 24, "Max KLQ Voices", true, 1000, 0, 1},
    {"KLQMXMaxInputChannels", 109, 130, 24, "Max KLQ InputChannels", true, 64, 1, 1},
    {"KLQMXOutputChannels", 109, 140, 24, "Max KLQ OutputChannels", true, 64, 1, 1},
    {"KLQMXMaxSamplingRate", 109, 150, 24, "Max KLQ Input Sampling Rate", false, 98000, 22050, 1000},
    {"KLQMXOutputSamplingRate", 109, 160, 24, "Max KLQ Output Sampling Rate", false, 98000, 22050, 1000},
    {"OskelServerFrequency", 110, 170, 49, "Max OSKEL Server Frequency", true, 240, 60, 10},
    {"OskelOutputChannels", 110, 180, 24, "Max OSKEL Output Channels", true, 64, 1, 1},
    {"OskelNumBuses", 110, 190, 24, "Max OSKEL Num Buses", true, 64, 1, 1},
    {"OskelOutputSamplingRate", 110, 200, 24, "Max OSKEL Output Sampling Rate", true, 98000, 22050, 1000},
    {"OskelMaxRacks", 110, 220, 24, "Max OSKEL Max Racks", true, 8, 1, 1},
};

class PreviewConfigLimitTest : public FullMetaFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PreviewConfigLimitTest, CarriesItsCategoryDisplayAndNumericEditor) {
    const LimitCase& c = GetParam();
    const Reflection::Field* field = OwnField(TwEmPreviewConfig::StaticType(), c.key);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsPersistent());
    EXPECT_TRUE(field->IsOmitIfDefault());
    EXPECT_TRUE(field->HasSetter());
    // Only the first limit has a description of its own.
    const std::string tip =
        std::string(c.key) == "VeskExMaxParameterBlocks" ? "Max Parameter Blocks information" : kTip;
    const auto* editor = static_cast<const TwFieldEditorAttribute*>(
        field->GetAttribute(TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetEditType(), TwFieldEditorAttribute::EditType::Numeric);
    EXPECT_EQ(editor->IsMultiEdit(), c.editorFlag);
    EXPECT_EQ(editor->GetMaximum(), c.maximum);
    EXPECT_EQ(editor->GetMinimum(), c.minimum);
    EXPECT_EQ(editor->GetStep(), c.step);
    EXPECT_EQ(editor->GetDecimals(), 0);
    EXPECT_FALSE(editor->IsReadOnly());
    const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        field->GetAttribute(TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetOrder(), c.order);
    EXPECT_EQ(display->GetWidth(), 112);
    EXPECT_EQ(display->GetPreset(), c.preset);
    EXPECT_EQ(display->GetDisplayName().toStdString(), c.name);
    EXPECT_EQ(display->GetToolTip().toStdString(), tip);
    const auto* category = static_cast<const TwAttributes::TwCategoryDisplayAttribute*>(
        field->GetAttribute(TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->GetCategory(), c.category);
}

INSTANTIATE_TEST_SUITE_P(Fields, PreviewConfigLimitTest, ::testing::ValuesIn(kLimits),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.key; });

TEST_F(PreviewConfigMetasTest, VirtualVoicesAndRendererTypeRows) {
    const Reflection::Field* voices = OwnField(TwEmPreviewConfig::StaticType(), "VeskExMaxVirtualVoices");
    ASSERT_NE(voices, nullptr);
    EXPECT_FALSE(voices->HasSetter());
    EXPECT_FALSE(voices->IsPersistent());
    EXPECT_TRUE(voices->GetAttributes().empty());
    const Reflection::Field* renderer = OwnField(TwEmPreviewConfig::StaticType(), "OskelSoundRendererType");
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetAttribute(TwFieldEditorAttribute::StaticTypeKey()), nullptr);
    EXPECT_EQ(OfferedValues(*renderer), (std::vector<int32_t>{0, 1, 2, 5, 9, 13}));
}

// Only what differs from the defaults is written; values above an editor's maximum stay as they are.
TEST_F(PreviewConfigMetasTest, WritesOnlyChangedLimits) {
    auto config = Make<TwEmPreviewConfig>();
    ASSERT_NE(config, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmPreviewConfig::StaticType());
    auto writtenOwnKeys = [&](Pelago2Object* object) {
        const std::string xml = Xml(object);
        std::vector<std::string> written;
        for (const std::string& key : info.GetOwn().GetFieldNames()) {
            if (WritesKey(xml, key)) {
                written.push_back(key);
            }
        }
        return written;
    };
    EXPECT_TRUE(writtenOwnKeys(config.get()).empty());
    ASSERT_TRUE(SetByText(config.get(), "OskelMaxRacks", "4"));
    EXPECT_EQ(writtenOwnKeys(config.get()), std::vector<std::string>{"OskelMaxRacks"});
    ASSERT_TRUE(SetByText(config.get(), "OskelMaxRacks", "8"));
    EXPECT_TRUE(writtenOwnKeys(config.get()).empty());
    config->SetVeskExMaxVirtualVoices(64);
    EXPECT_TRUE(writtenOwnKeys(config.get()).empty());
    EXPECT_EQ(TextOf(config.get(), "VeskExMaxParameterBlocks"), "8192");
    EXPECT_EQ(TextOf(config.get(), "OskelSoundRendererType"), "Native");
}

TEST_F(PreviewConfigMetasTest, ClassAttributesNameItsThreeCategories) {
    using TwAttributes::TwCategoryDisplayAttribute;
    std::vector<int32_t> categories;
    for (const auto* category :
         OwnClassAttributes<TwCategoryDisplayAttribute>(TwEmPreviewConfig::StaticType())) {
        categories.push_back(category->GetCategory());
    }
    EXPECT_EQ(categories, (std::vector<int32_t>{108, 109, 110}));
    const auto displays =
        OwnClassAttributes<TwAttributes::TwObjectDisplayAttribute>(TwEmPreviewConfig::StaticType());
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(displays[0]->GetOrder(), 31);
    EXPECT_EQ(displays[0]->GetDisplayName().toStdString(), "PreviewConfig");
}

using PreviewConfigTextTest = TranslatedFullMetaFixture;

// The class has no context of its own: its texts are looked up in "QObject".
TEST_F(PreviewConfigTextTest, TextsAreTranslatedInThePlainContext) {
    const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TwEmPreviewConfig::StaticType())
            .GetFieldAttribute("OskelMaxRacks", TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(), "QObject|Max OSKEL Max Racks");
    const auto captions =
        OwnClassAttributes<Vyrco::KoggQt::Attributes::LocalizeTextAttribute>(TwEmPreviewConfig::StaticType());
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions[0]->GetDefaultTextUtf8(), "QObject|Vesk Preview Config");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
