#include <gtest/gtest.h>

#include <string>

#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/midi/TwEmMIDI.h"
#include "object_model/fields/settings/tests/FullModelFixtures.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwFieldDisplayAttribute;
constexpr const char* kTypeName = "Vyrco.VyrTonweave.TwCore.TwEmMIDI";

using MidiMaterialMetasTest = FullMetaFixture;

TEST_F(MidiMaterialMetasTest, OnlyThePathIsShownAndStored) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmMIDI::StaticType());
    const MetaInfo& own = info.GetOwn();
    EXPECT_EQ(own.GetFieldCount(), 9u);
    for (const auto& [key, field] : own.GetFields()) {
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            field.GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr) << key;
        EXPECT_EQ(field.GetAttributes().size(), 1u) << key;
        EXPECT_TRUE(field.HasSetter()) << key;
        if (key == "MIDIPath") {
            EXPECT_TRUE(field.IsPersistent());
            EXPECT_EQ(display->GetOrder(), 303);
            EXPECT_EQ(display->GetWidth(), 100);
            EXPECT_EQ(display->GetPreset(), 115);
            EXPECT_EQ(display->GetDisplayName().toStdString(), "MIDI File Path");
            EXPECT_EQ(display->GetToolTip().toStdString(), "MIDI File Path");
        } else {
            EXPECT_FALSE(field.IsPersistent()) << key;
            EXPECT_EQ(display->GetPreset(), 0) << key;
        }
    }
    // The material chain is not offered: only TwEmBase's fields are found besides the nine.
    EXPECT_FALSE(IsDerivedFrom(TwEmMIDI::StaticType(), TwEmMaterial::StaticType()));
    EXPECT_TRUE(IsDerivedFrom(TwEmMIDI::StaticType(), TwEmBase::StaticType()));
    EXPECT_TRUE(info.HasField("Comment"));
    EXPECT_FALSE(info.HasField("EncodeTypeStm"));
}

TEST_F(MidiMaterialMetasTest, FileHoldsThePathAloneButReadsAnyNamedSetting) {
    auto object = CreateByName(kTypeName);
    auto* midi = static_cast<TwEmMIDI*>(object.get());
    EXPECT_FALSE(WritesKey(WriteXml(midi), "MIDIPath"));
    midi->SetMidiPath("Midi/theme.mid");
    midi->SetBatchConvertEnableFlag(!midi->GetBatchConvertEnableFlag());
    midi->SetPrefetchTime(midi->GetPrefetchTime() + 100);
    std::string xml = WriteXml(midi);
    EXPECT_TRUE(WritesKey(xml, "MIDIPath")) << xml;
    for (const char* key :
         {"StreamType", "EncodeType", "KlqQuality", "InputChannelType", "LoopInterpretation",
          "BatchConvertEnableFlag", "BatchConvertFile", "PrefetchTime"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    const uint32_t prefetch = static_cast<TwEmMIDI*>(CreateByName(kTypeName).get())->GetPrefetchTime() + 250;
    xml.insert(xml.find(" MIDIPath=\""), " PrefetchTime=\"" + std::to_string(prefetch) + "\"");
    ReadBack<TwEmMIDI> back = ReadXml<TwEmMIDI>(xml);
    ASSERT_NE(back.object, nullptr) << xml;
    EXPECT_EQ(back.object->GetMidiPath(), "Midi/theme.mid");
    EXPECT_EQ(back.object->GetPrefetchTime(), prefetch);
}

using MidiMaterialTextsTest = TranslatedFullMetaFixture;

TEST_F(MidiMaterialTextsTest, ClassNameStaysAsGivenWhileThePathTextIsTranslated) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmMIDI::StaticType());
    const auto* caption =
        Vyrco::KoggQt::Attributes::LocalizeTextAttribute::FindForObject(TwEmMIDI::StaticType());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetDefaultText().toStdString(), "MIDI");
    const auto* object = static_cast<const TwAttributes::TwObjectDisplayAttribute*>(
        info.GetClassAttribute(TwAttributes::TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetOrder(), 180);
    EXPECT_EQ(object->GetDisplayName().toStdString(), "MIDI");
    const auto* path = static_cast<const TwFieldDisplayAttribute*>(
        info.GetFieldAttribute("MIDIPath", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->GetDisplayName().toStdString(), Marked(kPlainContext, "MIDI File Path"));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
