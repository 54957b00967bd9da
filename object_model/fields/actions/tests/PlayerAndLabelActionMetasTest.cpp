#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/classes/actions/TwEmActionApplyMixerSnapshot.h"
#include "object_model/classes/actions/TwEmActionNextDestinationBlock.h"
#include "object_model/classes/actions/TwEmActionQuarnBase.h"
#include "object_model/classes/actions/TwEmActionQuarnEffectBase.h"
#include "object_model/classes/actions/TwEmActionQuarnEffects.h"
#include "object_model/classes/actions/TwEmActionSetGlobalReferenceLabel.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/actions/TwEmActionStart.h"
#include "object_model/classes/actions/TwEmMidiActions.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/fields/actions/tests/ActionFieldRows.h"
#include "object_model/fields/actions/tests/ActionTestSupport.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using PlayerActionMetasTest = ActionMetasFixture;

TEST_F(PlayerActionMetasTest, OwnFieldTablesHoldExactlyTheListedKeys) {
    for (const ActionFieldTable& table : ActionFieldTables()) {
        const TypeKey& key = FindTypeKeyByName(std::string("Vyrco.VyrTonweave.TwCore.") + table.storedName);
        ASSERT_TRUE(IsClassRegistered(key)) << table.storedName;
        ExpectOwnFields(key, table.fields);
    }
}

TEST_F(PlayerActionMetasTest, MuteWritesItsStartTimeAlwaysAndPauseOnlyWhenChanged) {
    auto mute = Make<TwEmActionMute>();
    auto pause = Make<TwEmActionPause>();
    ASSERT_TRUE(mute && pause);
    const std::string freshMute = WriteXml(mute.get());
    EXPECT_TRUE(WritesKey(freshMute, "DelayTimeMS")) << freshMute;
    for (const char* key : {"TrackIndex", "TrackName", "MuteEventType", "FadeTime", "ObjectColor"}) {
        EXPECT_FALSE(WritesKey(freshMute, key)) << key << " in " << freshMute;
    }
    EXPECT_FALSE(WritesKey(WriteXml(pause.get()), "DelayTimeMS"));
    pause->SetDelayTimeMS(40.0);
    EXPECT_TRUE(WritesKey(WriteXml(pause.get()), "DelayTimeMS"));

    mute->SetMuteEventType(TwEmActionMute::MuteState::UnMute);
    mute->SetFadeTime(12.5f);
    const std::string changed = WriteXml(mute.get());
    EXPECT_NE(changed.find(" MuteEventType=\"UnMute\""), std::string::npos) << changed;
    EXPECT_TRUE(WritesKey(changed, "FadeTime")) << changed;
}

TEST_F(PlayerActionMetasTest, MuteStateKeysAndTrackIndexEditor) {
    const TypeKey state = TypeKeyOf<TwEmActionMute::MuteState>();
    EXPECT_EQ(EnumTypeInfo::GetValue(state, "UnMute"), 1);
    EXPECT_EQ(EnumTypeInfo::GetValue(state, "Mute"), 0);
    int32_t value = -1;
    EXPECT_FALSE(EnumTypeInfo::TryGetValue(state, "Unmute", value));
    const auto* text = static_cast<const LocalizeTextAttribute*>(
        EnumTypeInfo::GetEnumTypeInfo(state).GetValueAttribute(1, LocalizeTextAttribute::StaticTypeKey()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultTextUtf8(), "Unmute");

    const Reflection::Field& index = GetField(TwEmActionMute::StaticType(), "TrackIndex");
    const auto* editor = static_cast<const TwAttributes::TwFieldEditorAttribute*>(
        index.GetAttribute(TwAttributes::TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetMaximum(), 2147483646.0);
    EXPECT_EQ(editor->GetMinimum(), 0.0);
    EXPECT_EQ(editor->GetStep(), 1.0);
    EXPECT_TRUE(editor->IsMultiEdit());
    EXPECT_FALSE(editor->IsReadOnly());
}

TEST_F(PlayerActionMetasTest, FaderNeverWritesTheMusicTransitionKey) {
    auto fader = Make<TwEmActionPlayerFader>();
    ASSERT_TRUE(fader);
    const Reflection::Field& music = GetField(TwEmActionPlayerFader::StaticType(), "MusicTransitionFadeinTime");
    music.SetValueAs(fader.get(), 300.0);
    EXPECT_EQ(music.GetValueAs<double>(fader.get()), 300.0);
    fader->SetCurveType(CurveType::SCurve);
    const std::string xml = WriteXml(fader.get());
    EXPECT_FALSE(WritesKey(xml, "MusicTransitionFadeinTime")) << xml;
    EXPECT_TRUE(WritesKey(xml, "FadeinTime")) << xml;
    EXPECT_NE(xml.find(" CurveType=\"SCurve\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "FadeoutTime")) << xml;
    // The fader registers no colour entry: the base's settable one applies.
    EXPECT_TRUE(GetField(TwEmActionPlayerFader::StaticType(), "ObjectColor").HasSetter());
}

TEST_F(PlayerActionMetasTest, FadeTimesKeepTheirOwnValueTypes) {
    EXPECT_EQ(GetField(TwEmActionMute::StaticType(), "FadeTime").GetType(), TypeKeyOf<float>());
    for (const TypeKey& key :
         {TwEmActionPause::StaticType(), TwEmActionResume::StaticType(), TwEmActionStop::StaticType()}) {
        EXPECT_EQ(GetField(key, "FadeTime").GetType(), TypeKeyOf<int32_t>());
    }
    auto stop = Make<TwEmActionStop>();
    ASSERT_TRUE(stop);
    stop->SetFadeTime(1500);
    EXPECT_NE(WriteXml(stop.get()).find(" FadeTime=\"1500\""), std::string::npos);
}

TEST_F(PlayerActionMetasTest, NextDestinationBlockIsFoundOnlyUnderItsStoredName) {
    std::unique_ptr<Pelago2Object, TreeDelete> byStored(
        Pelago2ObjectFactory::Create("Vyrco.VyrTonweave.TwCore.TwEmNextDestinationBlock"));
    ASSERT_NE(dynamic_cast<TwEmActionNextDestinationBlock*>(byStored.get()), nullptr);
    std::unique_ptr<Pelago2Object, TreeDelete> byClass(
        Pelago2ObjectFactory::Create("Vyrco.VyrTonweave.TwCore.TwEmActionNextDestinationBlock"));
    EXPECT_EQ(byClass, nullptr);

    // Both keys carry no omit flag: the index is written by a fresh action too.
    const std::string xml = WriteXml(byStored.get());
    EXPECT_TRUE(WritesKey(xml, "BlockIndex")) << xml;
    EXPECT_FALSE(WritesKey(xml, "TargetBlock")) << xml;  // no block: nothing to refer to
    // The look-up of the colour reaches the action base's entry: settable, not stored.
    const Reflection::Field& colour = GetField(TwEmActionNextDestinationBlock::StaticType(), "ObjectColor");
    EXPECT_TRUE(colour.HasSetter());
    EXPECT_FALSE(colour.IsPersistent());
}

TEST_F(PlayerActionMetasTest, SelectorLabelIsWrittenWheneverSet) {
    RegisterBareRecordForTests<TwEmSelectorLabel>("TwEmSelectorLabel");
    auto action = Make<TwEmActionSetSelectorLabel>();
    ASSERT_TRUE(action);
    EXPECT_FALSE(WritesKey(WriteXml(action.get()), "SelectorLabel"));
    std::unique_ptr<Pelago2Object, TreeDelete> root(new TwEmBase());
    auto* label = new TwEmSelectorLabel();
    label->SetName("Label_0");
    root->SetName("Labels");
    ASSERT_TRUE(Pelago2Object::AppendChildLink(root.get(), label));
    action->SetSelectorLabel(label);
    const std::string xml = WriteXml(action.get());
    EXPECT_TRUE(WritesKey(xml, "SelectorLabel")) << xml;
    EXPECT_NE(xml.find("Label_0"), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "ObjectColor")) << xml;
    EXPECT_EQ(GetField(TwEmActionSetSelectorLabel::StaticType(), "SelectorLabel").GetType(),
              TypeKeyOf<TwEmSelectorLabel*>());
}

TEST_F(PlayerActionMetasTest, StartActionWritesItsBlockButNeverItsIndex) {
    auto start = Make<TwEmActionStart>();
    ASSERT_TRUE(start);
    const Reflection::Field& index = GetField(TwEmActionStart::StaticType(), "StartBlockIndex");
    EXPECT_EQ(index.GetType(), TypeKeyOf<uint32_t>());
    EXPECT_EQ(index.GetValueAs<uint32_t>(start.get()), 0xFFFFFFFFu);  // no start block
    EXPECT_EQ(WriteXml(start.get()).find("StartBlock"), std::string::npos);

    std::unique_ptr<Pelago2Object, TreeDelete> root(new TwEmBase());
    root->SetName("Cue");
    auto* block = new TwEmBlock();
    block->SetName("Block_0");
    ASSERT_TRUE(Pelago2Object::AppendChildLink(root.get(), block));
    start->SetStartBlock(block);
    start->SetFadeTime(250);
    const std::string xml = WriteXml(start.get());
    EXPECT_TRUE(WritesKey(xml, "StartBlock")) << xml;
    EXPECT_NE(xml.find("Block_0"), std::string::npos) << xml;
    EXPECT_NE(xml.find(" FadeTime=\"250\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "StartBlockIndex")) << xml;
    EXPECT_FALSE(WritesKey(xml, "ObjectColor")) << xml;
}

TEST_F(PlayerActionMetasTest, GlobalLabelActionIsFoundOnlyUnderItsStoredName) {
    std::unique_ptr<Pelago2Object, TreeDelete> byStored(
        Pelago2ObjectFactory::Create("Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel"));
    auto* action = dynamic_cast<TwEmActionSetGlobalReferenceLabel*>(byStored.get());
    ASSERT_NE(action, nullptr);
    std::unique_ptr<Pelago2Object, TreeDelete> byClass(
        Pelago2ObjectFactory::Create("Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalReferenceLabel"));
    EXPECT_EQ(byClass, nullptr);

    RegisterBareRecordForTests<TwEmSelectorLabel>("TwEmSelectorLabel");
    std::unique_ptr<Pelago2Object, TreeDelete> root(new TwEmBase());
    root->SetName("Labels");
    auto* label = new TwEmSelectorLabel();
    label->SetName("Global_0");
    ASSERT_TRUE(Pelago2Object::AppendChildLink(root.get(), label));
    EXPECT_FALSE(WritesKey(WriteXml(action), "GlobalLabel"));
    action->SetGlobalReferenceLabel(label);
    const std::string xml = WriteXml(action);
    EXPECT_TRUE(WritesKey(xml, "GlobalLabel")) << xml;
    EXPECT_NE(xml.find("Global_0"), std::string::npos) << xml;
    // The selector base adds nothing: the inherited look-ups reach the action base.
    EXPECT_TRUE(GetClassTypeInfo(TwEmActionSelectorBase::StaticType()).GetClassAttributes(false).empty());
    EXPECT_TRUE(GetClassTypeInfo(TwEmActionSetGlobalReferenceLabel::StaticType()).HasField("DelayTimeMS"));
}

TEST_F(PlayerActionMetasTest, SnapshotTransitionTimeIsLeftOutAtItsDefault) {
    auto snapshot = Make<TwEmActionApplyMixerSnapshot>();
    ASSERT_TRUE(snapshot);
    const std::string fresh = WriteXml(snapshot.get());
    EXPECT_FALSE(WritesKey(fresh, "SnapshotTransitionTime")) << fresh;
    EXPECT_FALSE(WritesKey(fresh, "Snapshot")) << fresh;  // refers to none
    snapshot->SetSnapshotTransitionTime(snapshot->GetSnapshotTransitionTime() + 100.0f);
    EXPECT_TRUE(WritesKey(WriteXml(snapshot.get()), "SnapshotTransitionTime"));
    EXPECT_EQ(GetField(TwEmActionApplyMixerSnapshot::StaticType(), "Snapshot").GetType(),
              TypeKeyOf<TwEmDspSettingSnapshot*>());
}

TEST_F(PlayerActionMetasTest, HapticPriorityTypeAndEffectNames) {
    const TypeKey priority = TypeKeyOf<TwEmActionQuarnEffectBase::PriorityType>();
    EXPECT_EQ(EnumTypeInfo::GetValue(priority, "FirstPriority"), 1);
    EXPECT_EQ(EnumTypeInfo::GetValue(priority, "LastPriority"), 0);
    const auto* text = static_cast<const LocalizeTextAttribute*>(
        EnumTypeInfo::GetEnumTypeInfo(priority).GetValueAttribute(1, LocalizeTextAttribute::StaticTypeKey()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultTextUtf8(), "First Priority");

    auto effect = Make<TwEmActionQuarnEffectBase>();
    ASSERT_TRUE(effect);
    const std::string fresh = WriteXml(effect.get());
    for (const char* key : {"EffectName", "DisplayEffectName", "QuarnTypeName", "Duration", "VoicePriority",
                            "VoicePriorityType", "ObjectColor"}) {
        EXPECT_FALSE(WritesKey(fresh, key)) << key << " in " << fresh;
    }
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmActionQuarnEffectBase::StaticType());
    info.GetField("DisplayEffectName").SetValueAs(effect.get(), std::string("Pulse"));
    info.GetField("VoicePriorityType")
        .SetValueAs(effect.get(), TwEmActionQuarnEffectBase::PriorityType::FirstPriority);
    const std::string xml = WriteXml(effect.get());
    EXPECT_NE(xml.find(" DisplayEffectName=\"Pulse\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" VoicePriorityType=\"FirstPriority\""), std::string::npos) << xml;
    EXPECT_EQ(info.GetField("EffectName").GetValueAs<std::string>(effect.get()), effect->GetEffectName());
    // The haptic base's read-only colour comes before the action base's settable one.
    EXPECT_FALSE(info.GetField("ObjectColor").HasSetter());
}

TEST_F(PlayerActionMetasTest, HapticEffectsFindTheEffectFieldsInTheirBase) {
    auto effect = Make<TwEmActionQuarnEffect>();
    ASSERT_TRUE(effect);
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmActionQuarnEffect::StaticType());
    const MetaInfo& base = GetClassTypeInfo(TwEmActionQuarnEffectBase::StaticType()).GetOwn();
    for (const char* key : {"Duration", "VoicePriority", "VoicePriorityType"}) {
        EXPECT_EQ(&info.GetField(key), base.FindOwnField(key)) << key;
    }
    info.GetField("Duration").SetValueAs(effect.get(), 480.0);
    EXPECT_EQ(effect->GetDuration(), 480.0);
    EXPECT_NE(WriteXml(effect.get()).find(" Duration=\"480\""), std::string::npos);
    EXPECT_EQ(info.GetField("ActionType").GetValueAs<Actions>(effect.get()), Actions::QuarnEffect);
    auto touch = Make<TwEmActionHapticTsEffect>();
    ASSERT_TRUE(touch);
    EXPECT_EQ(GetField(TwEmActionHapticTsEffect::StaticType(), "ActionType").GetValueAs<Actions>(touch.get()),
              Actions::QuarnTsEffect);
}

TEST_F(PlayerActionMetasTest, QuarnStopAnswersTheColourFromItsBase) {
    const ClassTypeInfo& stop = GetClassTypeInfo(TwEmActionQuarnStop::StaticType());
    const Reflection::Field& colour = stop.GetField("ObjectColor");
    EXPECT_FALSE(colour.HasSetter());
    EXPECT_EQ(&colour,
              GetClassTypeInfo(TwEmActionQuarnBase::StaticType()).GetOwn().FindOwnField("ObjectColor"));
    // The haptic base is never offered by itself.
    EXPECT_EQ(LocalizeTextAttribute::FindForObject(TwEmActionQuarnBase::StaticType()), nullptr);
    EXPECT_TRUE(GetClassTypeInfo(TwEmActionQuarnBase::StaticType()).GetClassAttributes(false).empty());
    const auto* caption = LocalizeTextAttribute::FindForObject(TwEmActionQuarnStop::StaticType());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetDefaultTextUtf8(), "Quarn Effect Stop Action");
}

TEST_F(PlayerActionMetasTest, ClassAttributesOfTheShownActions) {
    struct Row {
        TypeKey key;
        const char* caption;
        int32_t order;
        int32_t dragDrop;
        std::vector<int32_t> categories;
    };
    const Row rows[] = {
        {TwEmActionMute::StaticType(), "Track Mute", 122, 17, {37, 41, 54}},
        {TwEmActionPause::StaticType(), "Pause", 123, 17, {54}},
        {TwEmActionPlayerFader::StaticType(), "Player Fader", 125, 19, {54}},
        {TwEmActionResume::StaticType(), "Resume", 126, 17, {37}},
        {TwEmActionSetSelectorLabel::StaticType(), "Set Selector Label", 127, 17, {38}},
        {TwEmActionStop::StaticType(), "Stop", 129, 17, {54}},
        {TwEmActionStart::StaticType(), "Start", 128, 17, {37}},
        {TwEmActionSetGlobalReferenceLabel::StaticType(), "Set Global Reference Label", 135, 78, {37}},
        {TwEmActionApplyMixerSnapshot::StaticType(), "Apply DspBus Snapshot", 136, 80, {37}},
        {TwEmActionNextDestinationBlock::StaticType(), "Next Destination Block Action", 134, 17, {37}},
        {TwEmActionAutomationStart::StaticType(), "Automation Start", 138, 17, {}},
        {TwEmActionQuarnStop::StaticType(), "Quarn Effect Stop Action", 143, 21, {}},
        {TwEmActionQuarnEffect::StaticType(), "Quarn Effect Action", 141, 21, {}},
        {TwEmActionHapticTsEffect::StaticType(), "TouchSense Effect Action", 139, 21, {}},
    };
    for (const Row& row : rows) {
        const ClassTypeInfo& info = GetClassTypeInfo(row.key);
        SCOPED_TRACE(info.GetTypeName());
        const auto* caption = LocalizeTextAttribute::FindForObject(row.key);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetDefaultTextUtf8(), row.caption);
        const auto* shown = TwAttributes::TwObjectDisplayAttribute::FromAttribute(
            info.GetClassAttribute(TwAttributes::TwObjectDisplayAttribute::StaticTypeKey(), false));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetOrder(), row.order);
        const auto* drag = static_cast<const TwAttributes::TwDragDropAttribute*>(
            info.GetClassAttribute(TwAttributes::TwDragDropAttribute::StaticTypeKey(), false));
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->GetKind(), row.dragDrop);
        std::vector<int32_t> categories;
        for (Attribute* attribute :
             info.GetClassAttributes(TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey(), false)) {
            categories.push_back(
                static_cast<TwAttributes::TwCategoryDisplayAttribute*>(attribute)->GetCategory());
        }
        EXPECT_EQ(categories, row.categories);
    }
}

TEST_F(PlayerActionMetasTest, EveryRegisteredActionSurvivesTheXmlRoundTrip) {
    int checked = 0;
    for (const TypeKey& key : GetRegisteredTypeKeys()) {
        if (IsInterfaceType(key) ||
            (key != TwEmActionBase::StaticType() && !IsDerivedFrom(key, TwEmActionBase::StaticType()))) {
            continue;
        }
        const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
        EXPECT_TRUE(report.Ok()) << report.ToString();
        ++checked;
    }
    EXPECT_GE(checked, 14);
}

class TranslatedPlayerActionMetasTest : public TranslatedFieldMetaFixture {};

TEST_F(TranslatedPlayerActionMetasTest, NextDestinationBlockTextsUseThePlainContext) {
    RegisterActionClasses();
    const auto* caption = LocalizeTextAttribute::FindForObject(TwEmActionNextDestinationBlock::StaticType());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetDefaultTextUtf8(), "QObject|Next Destination Block Action");
    const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        GetField(TwEmActionNextDestinationBlock::StaticType(), "TargetBlock")
            .GetAttribute(TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(), "QObject|Destination Block");
    const auto* stop = LocalizeTextAttribute::FindForObject(TwEmActionStop::StaticType());
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->GetDefaultTextUtf8(),
              "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmActionStop|Stop");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
