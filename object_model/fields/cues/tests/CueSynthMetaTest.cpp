#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwEnumDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

constexpr const char* kCueSynthName = "Vyrco.VyrTonweave.TwCore.TwEmCueSynth";

std::unique_ptr<TwEmCueSynth> NewCueSynth() {
    return CreateAs<TwEmCueSynth>(kCueSynthName);
}

// One field changed from its default through its field and whether the object then writes it.
struct WriteCase {
    const char* key;
    const char* text;
    bool written;
};

// Stored fields appear once changed; fields kept only while the tool runs never do, whatever value
// they hold, or a reload would silently bring back values the user never saved.
const WriteCase kWriteCases[] = {
    {"PlaybackMode", "PlayList", true},
    {"IgnoreVeskExPlayer", "True", true},
    {"UserData", "note", true},
    {"DelayTimeMS", "12.5", true},
    {"PlaybackRatio", "0.5", true},
    {"ComboInterval", "0.25", true},
    {"ComboLoopBack", "3", true},
    {"TrackType", "Transition", true},
    {"Omit", "True", true},
    {"ObjectColor", "1, 2, 3", true},
    {"ScopeType", "SoundObject", true},
    {"IsExpandSubTrack", "True", true},
    {"EnableSubTrack", "True", true},
    {"Height", "40", true},
    {"SynthEndEnableFlag", "True", false},
    {"SynthEndTime", "100", false},
    {"PlaybackLimitEnableFlag", "True", false},
    {"PlaybackLimits", "9", false},
    {"CuePriorityType", "FirstPriority", false},
    {"CuePriority", "4", false},
    {"CategoryPriorityType", "FirstPriority", false},
    {"SilentMode", "VoiceStop", false},
    {"TimeLineHScrollPosition", "3.5", false},
    {"TimeLineVScrollValue", "7", false},
    {"Expansion", "2.5", false},
    {"TrackHeightId", "4", false},
};

class CueSynthWriteTest : public CueFieldMetaFixture, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(CueSynthWriteTest, ChangedFieldIsWrittenOnlyWhenStored) {
    auto synth = NewCueSynth();
    const ClassTypeInfo& info = GetClassTypeInfo(synth->GetTypeKey());
    const Reflection::Field& field = info.GetField(GetParam().key);
    const std::string before = Pelago2Converter::ToString(synth.get(), field);
    std::string failure;
    ASSERT_TRUE(Pelago2Converter::Convert(synth.get(), field, GetParam().text, &failure)) << failure;
    ASSERT_NE(Pelago2Converter::ToString(synth.get(), field), before) << GetParam().key;
    const std::string xml = WriteXml(synth.get());
    EXPECT_EQ(WritesKey(xml, GetParam().key), GetParam().written) << xml;
}

INSTANTIATE_TEST_SUITE_P(Fields, CueSynthWriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const ::testing::TestParamInfo<WriteCase>& info) {
                             return std::string(info.param.key);
                         });

TEST_F(CueFieldMetaFixture, ComputedFieldsCanBeReadButNotSetThroughTheirFields) {
    auto synth = NewCueSynth();
    const ClassTypeInfo& info = GetClassTypeInfo(synth->GetTypeKey());
    for (const char* key : {"SequenceDuration", "RegisterdEncodedFileSize", "IsBlockUseCue",
                            "IsSelectorLabelEnabled", "CanEditColor", "PreviewCueName"}) {
        const Reflection::Field& field = info.GetField(key);
        EXPECT_FALSE(field.HasSetter()) << key;
        EXPECT_FALSE(field.IsPersistent()) << key;
        EXPECT_NO_THROW(Pelago2Converter::ToString(synth.get(), field)) << key;
    }
    EXPECT_THROW(info.GetField("RegisterdEncodedFileSize").SetValueAs<uint32_t>(synth.get(), 5u),
                 const char*);
    EXPECT_EQ(synth->GetRegisterdEncodedFileSize(), 0u);
    // The tool itself still keeps a size through the class's setter, and the field shows it.
    synth->SetRegisterdEncodedFileSize(4096);
    EXPECT_EQ(info.GetField("RegisterdEncodedFileSize").GetValueAs<uint32_t>(synth.get()), 4096u);
}

TEST_F(CueFieldMetaFixture, InterfaceFieldsReachTheirPartsOfTheObject) {
    auto synth = NewCueSynth();
    const ClassTypeInfo& info = GetClassTypeInfo(synth->GetTypeKey());
    info.GetField("Omit").SetValueAs<bool>(synth.get(), true);
    info.GetField("Height").SetValueAs<int32_t>(synth.get(), 57);
    info.GetField("EnableSubTrack").SetValueAs<bool>(synth.get(), true);
    info.GetField("ObjectColor").SetValueAs<VyrColor>(synth.get(), VyrColor(200, 10, 20, 30));
    EXPECT_TRUE(static_cast<const ITwEmOmitable&>(*synth).GetOmit());
    EXPECT_EQ(static_cast<const ITwEmTimelineParam&>(*synth).GetHeight(), 57);
    EXPECT_TRUE(static_cast<const ITwEmTimelineParam&>(*synth).GetEnableSubTrack());
    EXPECT_EQ(static_cast<const ITwEmColor&>(*synth).GetObjectColor().GetG(), 20);
    // The class answers its own can-edit flag (false), not the interface's member (true).
    EXPECT_FALSE(info.GetField("CanEditColor").GetValueAs<bool>(synth.get()));
}

TEST_F(CueFieldMetaFixture, CategoryListFieldReachesTheHolderPartAndIsNeverWritten) {
    auto synth = NewCueSynth();
    const ClassTypeInfo& info = GetClassTypeInfo(synth->GetTypeKey());
    const Reflection::Field& field = info.GetField("CategoryObjects");
    EXPECT_FALSE(field.IsPersistent());
    EXPECT_TRUE(field.HasSetter());
    EXPECT_TRUE(field.GetValueAs<TwEmCategoryHolder::CategoryList>(synth.get()).empty());
    EXPECT_FALSE(WritesKey(WriteXml(synth.get()), "CategoryObjects"));
}

TEST_F(CueFieldMetaFixture, SynthTypeOffersTheEightSequenceTypesAndKeepsTheRestValid) {
    const EnumTypeInfo& types = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwEmCueSynth::SynthType>());
    std::vector<int32_t> offered;
    for (int32_t value : types.GetValues()) {
        auto* display = static_cast<TwEnumDisplayAttribute*>(
            types.GetValueAttribute(value, TwEnumDisplayAttribute::StaticTypeKey()));
        if (display == nullptr || display->GetMode() != 0) {
            offered.push_back(value);
        }
    }
    EXPECT_EQ(offered, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(types.GetValues().size(), 22u);
    for (int32_t missing : {17, 18, 23, 24}) {
        EXPECT_EQ(types.GetMembers().count(missing), 0u) << missing;
    }
    for (int32_t withoutText : {9, 19}) {
        EXPECT_EQ(types.GetValueAttribute(withoutText, LocalizeTextAttribute::StaticTypeKey()), nullptr);
    }
    EXPECT_EQ(types.GetName(25), "None");

    // A hidden value is still written under its key and read back.
    auto synth = NewCueSynth();
    synth->SetSynthType(TwEmCueSynth::SynthType::ActionTrack);
    const std::string xml = WriteXml(synth.get());
    EXPECT_NE(xml.find(" SynthType=\"ActionTrack\""), std::string::npos) << xml;
    auto fresh = NewCueSynth();
    const Reflection::Field& field = GetClassTypeInfo(fresh->GetTypeKey()).GetField("SynthType");
    ASSERT_TRUE(Pelago2Converter::Convert(fresh.get(), field, "ActionTrack"));
    EXPECT_EQ(fresh->GetSynthType(), TwEmCueSynth::SynthType::ActionTrack);
}

TEST_F(CueFieldMetaFixture, CueSynthListsItsChainFromTheTopThenItsInterfaces) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCueSynth::StaticType());
    const std::vector<TypeKey> expected = {
        TwEmBase::StaticType(),          TwEmCategoryHolder::StaticType(),
        TwEmVoiceParam::StaticType(),    ITwEmBusMapReferenceObject::StaticType(),
        ITwEmTom::StaticType(),          ITwEmColor::StaticType(),
        ITwEmOmitable::StaticType(),     ITwEmLinkObjectState::StaticType(),
        ITwEmTimelineParam::StaticType()};
    ASSERT_EQ(info.GetBases().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(info.GetBases()[i]->GetTypeKey(), expected[i]) << i;
    }
    EXPECT_FALSE(info.IsInterface());
    EXPECT_EQ(info.GetOwn().GetFields().size(), 35u);
    auto* create = static_cast<TwAttributes::TwPreviewUpdateAttribute*>(info.GetClassAttribute(
        TwAttributes::TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(), false));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->GetMode(), 256);
    std::vector<int32_t> categories;
    for (Attribute* attribute : info.GetClassAttributes(TwCategoryDisplayAttribute::StaticTypeKey(), false)) {
        categories.push_back(static_cast<TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    EXPECT_EQ(categories, (std::vector<int32_t>{19, 46}));
}

TEST_F(CueFieldMetaFixture, ShownFieldsCarryCategoryThenDisplay) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCueSynth::StaticType());
    struct Shown {
        const char* key;
        int32_t category;
        int32_t order;
        int32_t width;
        int32_t mask;
        const char* name;
    };
    const Shown shown[] = {
        {"CueID", 20, 101, 120, 63, "Cue ID"},
        {"SequenceDuration", 46, 102, 120, 22, "Sequence Duration"},
        {"SynthType", 21, 103, 100, 15, "Sequence Type"},
        {"CategoryObjects", 21, 102, 120, 68, "Category"},
        {"DelayTimeMS", 41, 101, 120, 87, "Start Time"},
        {"RegisterdEncodedFileSize", 19, 103, 124, 4, "Encoded File Size"},
        {"PlaybackRatio", 21, 127, 72, 38, "Playback Rate"},
        {"TrackType", 35, 20, 120, 15, "Block Transition Playback Type"},
        {"Omit", 19, 1, 120, 11, "Not include in build"},
    };
    for (const Shown& row : shown) {
        const std::vector<Attribute*>& attributes = info.GetField(row.key).GetAttributes();
        ASSERT_EQ(attributes.size(), 2u) << row.key;
        ASSERT_EQ(attributes[0]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey()) << row.key;
        EXPECT_EQ(static_cast<TwCategoryDisplayAttribute*>(attributes[0])->GetCategory(), row.category)
            << row.key;
        ASSERT_EQ(attributes[1]->GetTypeKey(), TwFieldDisplayAttribute::StaticTypeKey()) << row.key;
        auto* display = static_cast<TwFieldDisplayAttribute*>(attributes[1]);
        EXPECT_EQ(display->GetOrder(), row.order) << row.key;
        EXPECT_EQ(display->GetWidth(), row.width) << row.key;
        EXPECT_EQ(display->GetPreset(), row.mask) << row.key;
        EXPECT_EQ(display->GetDisplayName().toStdString(), row.name) << row.key;
        EXPECT_FALSE(display->GetToolTip().isEmpty()) << row.key;
    }
    for (const char* hidden : {"SynthEndEnableFlag", "ComboInterval", "IsBlockUseCue", "ObjectColor",
                               "ScopeType", "Height", "PreviewCueName"}) {
        EXPECT_TRUE(info.GetField(hidden).GetAttributes().empty()) << hidden;
    }
}

TEST_F(TranslatedCueFieldMetaFixture, PlaybackModeTextsAreFixedWhileTheOtherTextsAreTranslated) {
    const std::string context = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmCueSynth|";
    auto text = [](const TypeKey& key, int32_t value) {
        auto* attribute =
            static_cast<LocalizeTextAttribute*>(EnumTypeInfo::GetEnumTypeInfo(key).GetValueAttribute(
                value, LocalizeTextAttribute::StaticTypeKey()));
        return attribute == nullptr ? std::string("<none>") : attribute->GetDefaultTextUtf8();
    };
    EXPECT_EQ(text(TypeKeyOf<TwEmCueSynth::PlaybackMode>(), 0), "Normal");
    EXPECT_EQ(text(TypeKeyOf<TwEmCueSynth::PlaybackMode>(), 1), "PlayList");
    EXPECT_EQ(text(TypeKeyOf<TwEmCueSynth::PriorityType>(), 1), context + "First Priority");
    EXPECT_EQ(text(TypeKeyOf<TwEmCueSynth::VoiceBehaviorMode>(), 0), context + "Normal");
    EXPECT_EQ(text(TypeKeyOf<TwEmCueSynth::TrackType>(), 2), context + "Playback on the first transition");
    EXPECT_EQ(text(TypeKeyOf<TwEmCueSynth::SynthType>(), 7), context + "Track Transition by Selector");

    auto* display = static_cast<TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TwEmCueSynth::StaticType())
            .GetFieldAttribute("CueID", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(), context + "Cue ID");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
