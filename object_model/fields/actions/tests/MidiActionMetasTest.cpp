#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/actions/TwEmMidiActions.h"
#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/fields/settings/tests/FullModelFixtures.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwFieldDisplayAttribute;

using MidiActionMetasTest = FullMetaFixture;

TEST_F(MidiActionMetasTest, FreshActionsWriteNoneOfTheirFields) {
    for (const char* name : {"Vyrco.VyrTonweave.TwCore.TwEmActionMIDICC",
                             "Vyrco.VyrTonweave.TwCore.TwEmActionMIDIProgramChange"}) {
        auto object = CreateByName(name);
        ASSERT_NE(object, nullptr) << name;
        const std::string xml = WriteXml(object.get());
        for (const char* key : {"TargetMIDIChannel", "MIDICC", "Value", "ObjectColor"}) {
            EXPECT_FALSE(WritesKey(xml, key)) << name << " " << key << "\n" << xml;
        }
    }
}

TEST_F(MidiActionMetasTest, ChangedNumbersComeBackFromAFileButTheColourDoesNot) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmActionMIDICC");
    auto* action = static_cast<TwEmActionMIDICC*>(object.get());
    const ClassTypeInfo& info = GetClassTypeInfo(action->GetTypeKey());
    info.GetField("Value").SetValueAs<int32_t>(action, 64);
    info.GetField("MIDICC").SetValueAs<int32_t>(action, 7);
    EXPECT_FALSE(info.GetField("ObjectColor").HasSetter());
    std::string xml = WriteXml(action);
    EXPECT_TRUE(WritesKey(xml, "Value")) << xml;
    xml.insert(xml.find(" Value=\""), " ObjectColor=\"1, 2, 3\"");
    ReadBack<TwEmActionMIDICC> back = ReadXml<TwEmActionMIDICC>(xml);
    ASSERT_NE(back.object, nullptr) << xml;
    EXPECT_EQ(back.object->GetValue(), 64);
    EXPECT_EQ(back.object->GetMIDICC(), 7);
    EXPECT_EQ(back.object->GetChannel(), 0);
    EXPECT_EQ(back.object->GetObjectColor(), action->GetObjectColor());
}

TEST_F(MidiActionMetasTest, BothActionsShareChannelValueCategoryAndDragKind) {
    struct Case {
        TypeKey type;
        bool hasController;
        int32_t width;
        int32_t objectOrder;
    };
    const Case cases[] = {{TwEmActionMIDICC::StaticType(), true, 121, 132},
                          {TwEmActionMIDIProgramChange::StaticType(), false, 120, 130}};
    for (const Case& c : cases) {
        const ClassTypeInfo& info = GetClassTypeInfo(c.type);
        SCOPED_TRACE(info.GetTypeName());
        EXPECT_EQ(info.HasField("MIDICC"), c.hasController);
        for (const char* key : {"TargetMIDIChannel", "Value"}) {
            const auto* display = static_cast<const TwFieldDisplayAttribute*>(
                info.GetFieldAttribute(key, TwFieldDisplayAttribute::StaticTypeKey()));
            ASSERT_NE(display, nullptr) << key;
            EXPECT_EQ(display->GetWidth(), c.width);
        }
        const auto* value = static_cast<const TwFieldDisplayAttribute*>(
            info.GetFieldAttribute("Value", TwFieldDisplayAttribute::StaticTypeKey()));
        EXPECT_EQ(value->GetDisplayName().toStdString(), "Program Number");
        EXPECT_EQ(value->GetToolTip().toStdString(), "MIDI Program Change Value (0-127)");
        const auto* channel = static_cast<const TwFieldDisplayAttribute*>(
            info.GetFieldAttribute("TargetMIDIChannel", TwFieldDisplayAttribute::StaticTypeKey()));
        EXPECT_EQ(channel->GetPreset(), 137);
        std::vector<int32_t> categories;
        for (Attribute* attribute :
             info.GetClassAttributes(TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey(), false)) {
            categories.push_back(
                static_cast<TwAttributes::TwCategoryDisplayAttribute*>(attribute)->GetCategory());
        }
        EXPECT_EQ(categories, std::vector<int32_t>{56});
        const auto* drag = static_cast<const TwAttributes::TwDragDropAttribute*>(
            info.GetClassAttribute(TwAttributes::TwDragDropAttribute::StaticTypeKey(), false));
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->GetKind(), 17);
        const auto* object = static_cast<const TwAttributes::TwObjectDisplayAttribute*>(
            info.GetClassAttribute(TwAttributes::TwObjectDisplayAttribute::StaticTypeKey(), false));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetOrder(), c.objectOrder);
        EXPECT_TRUE(IsDerivedFrom(c.type, TwEmActionBase::StaticType()));
        EXPECT_TRUE(IsDerivedFrom(c.type, ITwEmColor::StaticType()));
    }
}

using TrackTransitionPatternMetasTest = FullMetaFixture;

TEST_F(TrackTransitionPatternMetasTest, FreshPatternWritesNothingAndAReferencedTrackByPath) {
    ObjectPtr root(new Pelago2Object());
    root->SetName("Cue");
    auto* track = static_cast<TwEmCueSynthTrack*>(TwEmCueSynthTrack::Create());
    track->SetName("Intro");
    auto* pattern = static_cast<TwEmTrackTransitionPattern*>(TwEmTrackTransitionPattern::Create());
    pattern->SetName("Pattern");
    ASSERT_TRUE(Pelago2Object::AppendChildLink(root.get(), track));
    ASSERT_TRUE(Pelago2Object::AppendChildLink(root.get(), pattern));
    EXPECT_EQ(pattern->GetTrackTransitionType(), TwEmTrackTransitionPattern::TrackTransitionType::None);

    std::string xml = WriteXml(pattern);
    for (const char* key : {"SourceTrack", "DestinationTrack", "TrackTransitionType"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    pattern->SetSourceTrack(track);
    pattern->SetTrackTransitionType(TwEmTrackTransitionPattern::TrackTransitionType::Legato);
    xml = WriteXml(pattern);
    EXPECT_TRUE(WritesKey(xml, "SourceTrack")) << xml;
    EXPECT_NE(xml.find("Intro"), std::string::npos) << xml;
    EXPECT_NE(xml.find("TrackTransitionType=\"Legato\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "DestinationTrack")) << xml;
    pattern->SetSourceTrack(nullptr);
    EXPECT_FALSE(WritesKey(WriteXml(pattern), "SourceTrack"));
}

TEST_F(TrackTransitionPatternMetasTest, PreviewIsUpdatedOnCreateDeleteAndChangeButNotOnMove) {
    using namespace TwAttributes;
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmTrackTransitionPattern::StaticType());
    for (const TypeKey& key : {TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(),
                               TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey(),
                               TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey()}) {
        const auto* attribute =
            static_cast<const TwPreviewUpdateAttribute*>(info.GetClassAttribute(key, false));
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->GetMode(), 6);
    }
    EXPECT_EQ(info.GetClassAttribute(TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey(), false),
              nullptr);
}

using TrackTransitionPatternTextsTest = TranslatedFullMetaFixture;

TEST_F(TrackTransitionPatternTextsTest, CaptionStaysAsGivenAndObjectNameUsesTheClassContext) {
    const TypeKey key = TwEmTrackTransitionPattern::StaticType();
    const auto* caption = Vyrco::KoggQt::Attributes::LocalizeTextAttribute::FindForObject(key);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetDefaultText().toStdString(), "TrackTransitionTypePattern");
    const auto* object =
        static_cast<const TwAttributes::TwObjectDisplayAttribute*>(GetClassTypeInfo(key).GetClassAttribute(
            TwAttributes::TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetOrder(), 193);
    EXPECT_EQ(object->GetDisplayName().toStdString(),
              Marked(ClassContext("TwEmTrackTransitionPattern"), "TrackTransitionTypePattern"));

    // The MIDI actions have no context of their own.
    const auto* action =
        Vyrco::KoggQt::Attributes::LocalizeTextAttribute::FindForObject(TwEmActionMIDICC::StaticType());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GetDefaultText().toStdString(), Marked(kPlainContext, "MIDI CC"));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
