#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/midi/TwEmMidiObject.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// The class attributes of each class, in the order the views, menus and the preview meet them.
struct ClassAttributeRow {
    const char* className;
    std::vector<std::string> attributes;
};

const std::vector<std::string> kEventBaseAttributes = {"Drag:0", "OnCreate:6", "OnDelete:6", "OnMove:6",
                                                       "OnChange:6"};

std::vector<std::string> EventKind(const std::string& text, int order) {
    return {"Text:" + text, "Object:" + std::to_string(order) + ",100," + text + ",", "Category:36",
            "Drag:90"};
}

const ClassAttributeRow kRows[] = {
    {"TwEmEncodeJob",
     {"Text:Encode Job", "Object:181,100,Encode Job,", "Drag:71", "List:TwEmWaveform",
      "Create:TwEmEncodeJobParamInsertSilenceIntro,Create Encode Job "
      "Parameter(InsertSilence-Intro),-1,1,1,1,1",
      "Create:TwEmEncodeJobParamInsertSilenceOutro,Create Encode Job "
      "Parameter(InsertSilence-Outro),-1,1,1,1,1",
      "Linked:2,TwEmCueSynthWaveform,0,EncodeJob,3,0", "OnCreate:12", "OnDelete:8", "OnMove:12",
      "OnChange:2060"}},
    {"TwEmEncodeJobParamBase",
     {"Drag:72", "List:TwEmWaveform", "OnCreate:12", "OnDelete:8", "OnMove:12", "OnChange:2060"}},
    {"TwEmEncodeJobParamInsertSilenceIntro",
     {"Text:Encode Job Parameter(InsertSilence-Intro)",
      "Object:183,100,Encode Job Parameter(InsertSilence-Intro),", "Drag:72", "List:TwEmWaveform",
      "Category:49"}},
    {"TwEmEncodeJobParamInsertSilenceOutro",
     {"Text:Encode Job Parameter(InsertSilence-Outro)",
      "Object:184,100,Encode Job Parameter(InsertSilence-Outro),", "Drag:72", "List:TwEmWaveform",
      "Category:49"}},
    {"TwEmEncodeJobParamTrim", {"Drag:72", "List:TwEmWaveform", "Category:49"}},
    {"TwEmEventBase", kEventBaseAttributes},
    {"TwEmEventCallback", EventKind("SequenceCallbackMarker", 153)},
    {"TwEmEventLoop", EventKind("SequenceLoopMarker", 154)},
    {"TwEmEventOff", EventKind("Sequence End Marker", 155)},
    {"TwEmEventOn", EventKind("Sequence Start Marker", 156)},
    {"TwEmEventSequenceEndForDucko", EventKind("Sequence End Marker for DUCKO", 157)},
    {"TwEmGameVariable",
     {"Text:GameVariable", "Object:83,100,GameVariable,", "Drag:51", "List:TwEmGameVariable",
      "Linked:3,TwEmTrisk,0,GlobalTriskControl,1,2", "Category:19", "OnCreate:1", "OnDelete:3", "OnMove:1",
      "OnChange:1"}},
    {"TwEmGameVariableFolder",
     {"Text:GameVariables", "Object:82,100,GameVariables,", "Drag:50", "List:TwEmGameVariable",
      "Create:TwEmGameVariable,Create Game Variable,-1,1,-1,1,1", "OnCreate:1", "OnDelete:3", "OnMove:1",
      "OnChange:1"}},
    {"TwEmGlobalTriskFolder",
     {"Text:GlobalTRISKs", "Object:81,100,GlobalTRISKs,", "Drag:32", "List:TwEmTrisk",
      "Create:TwEmTrisk,Create TRISK...,1,1,-1,1,1"}},
    {"TwEmGlobalFolder",
     {"Text:GlobalSettings", "Object:4,100,GlobalSettings,", "Drag:37", "List:TwEmBase", "Category:14",
      "Category:19", "Category:113", "OnChange:64"}},
    {"TwEmInstrumentNoteEvent", {"Text:Note Event", "Object:145,100,Note Event,", "Category:55"}},
    {"TwEmLanguageSetting",
     {"Object:35,100,LanguageSetting,", "Drag:68", "List:TwEmLanguageSetting",
      "Linked:4,TwEmUserSettings,0,CurrentLanguageSetting,4,1",
      "Linked:16,TwEmLanguageSetting,0,ReplaceLanguage,3,0", "Category:19", "OnCreate:3", "OnDelete:6",
      "OnChange:3"}},
    {"TwEmLanguageSettingFolder",
     {"Text:LanguageSettings", "Object:34,100,LanguageSettings,", "Drag:69", "List:TwEmLanguageSetting",
      "Create:TwEmLanguageSetting,Create LanguageSettings...,-1,1,-1,1,1"}},
    {"TwEmListPaneDisplayItemSettings", {"Object:198,100,ListPaneDisplayItemSettings,"}},
    {"TwEmListPaneDisplayItemSettingsFolder", {"Object:197,100,ListPaneDisplayItemSettingsFolder,"}},
    {"TwEmListPaneSettings", {"Object:196,100,ListPaneSettings,"}},
    {"TwEmMaterial", {}},
    {"TwEmMaterialInfoFile",
     {"Text:MaterialInfoFile", "Object:177,100,MaterialInfoFile,", "Drag:54", "List:TwEmWaveformFolder",
      "Category:113", "OnCreate:3", "OnDelete:0", "OnChange:6"}},
    {"TwEmMaterialInfoFolder",
     {"Text:MaterialInfoFolder", "Object:173,100,MaterialInfoFolder,", "Drag:70",
      "List:TwEmMaterialInfoFile"}},
    {"TwEmMaterialSoundGenerator",
     {"Object:178,100,Material SoundGenerator,", "Drag:73", "List:TwEmMaterialSoundGenerator",
      "Linked:2,TwEmCueSynthSoundGenerator,0,LinkMaterial,2,0", "Category:52"}},
    {"TwEmMidiAssignSettings", {"Object:190,100,MidiAssignSettings,"}},
    {"TwEmMidiObject", {"Object:188,100,MidiObject,"}},
    {"TwEmMidiSettings", {"Object:189,100,MidiSettings,"}},
    {"TwEmMixerTrisk",
     {"Object:160,100,MixerTrisk,", "Drag:91", "Category:31", "OnCreate:128", "OnChange:128"}},
    {"TwEmMixerTriskGraph",
     {"Object:161,100,MixerTriskGraph,", "Drag:42", "Category:31", "OnCreate:128", "OnChange:128"}},
};

// The classes whose display texts are not all translated in their own context (plain texts, the
// "QObject" context), checked for their attributes only.
const ClassAttributeRow kMoreRows[] = {
    {"TwEmOscillator", {}},
    {"TwEmOutputPort",
     {"Object:6,100,OutputPort,", "Drag:75", "List:TwEmOutputPort",
      "Linked:2,TwEmCueSynthTrack,0,OutputPort,3,0", "Category:19", "OnCreate:3", "OnDelete:6",
      "OnChange:3"}},
    {"TwEmOutputPortFolder",
     {"Text:OutputPorts", "Object:5,100,OutputPorts,", "Drag:76", "List:TwEmOutputPort",
      "Create:TwEmOutputPort,Create OutputPort...,-1,1,-1,1,1"}},
    {"TwEmParamBase", {}},
    {"TwEmParam", {"Object:164,100,Param,", "Drag:53", "List:TwEmParamBase"}},
    {"TwEmParamPlayerFader", {"Text:PlayerFader", "Object:170,100,PlayerFader,"}},
    {"TwEmParamOutputOskelRackNum", {"Text:OutputOskelRackNumber", "Object:168,100,OutputOskelRackNumber,"}},
    {"TwEmParamSoundRendererBase", {}},
    {"TwEmParamSoundRenderer",
     {"Text:Object-Based Audio SoundRendererType", "Object:171,100,Object-Based Audio SoundRendererType,"}},
    {"TwEmParamNativeSoundRenderer",
     {"Text:Native SoundRendererType", "Object:167,100,Native SoundRendererType,"}},
    {"TwEmParamPallet",
     {"Text:ParamPallet", "Object:169,100,ParamPallet,", "Drag:53", "List:TwEmParamBase",
      "Create:TwEmParamPlayerFader,Create Player Fader parameter,4,1,1,1,1",
      "Create:TwEmParamOutputOskelRackNum,Create Output Oskel Rack ID parameter,6,1,-1,1,1",
      "Create:TwEmParamSoundRenderer,Create Sound Renderer Type parameter,7,1,1,1,1",
      "Create:TwEmParamNativeSoundRenderer,Create Sound Renderer Type parameter,8,1,1,1,1", "OnMove:9"}},
    {"TwEmPlayerActionBase", {}},
    {"TwEmPluginAutomationGraph", {"Object:144,100,TriskGraph,", "OnCreate:128", "OnChange:128"}},
    {"TwEmPreviewConfig",
     {"Text:Vesk Preview Config", "Object:31,100,PreviewConfig,", "Category:108", "Category:109",
      "Category:110"}},
    {"TwEmSpeakerSetting",
     {"Object:33,100,SpeakerSetting,", "Linked:1,TwEmTargetConfigBase,1,SpeakerSetting,0,1", "OnCreate:9",
      "OnDelete:9", "OnChange:1"}},
    {"TwEmSpeakerSettingFolder", {"Text:SpeakerSettings", "Object:32,100,SpeakerSettings,"}},
    {"TwEmSwitchVariable",
     {"Text:Switch Variable", "Linked:2,TwEmCueSynthCue,0,SwitchVariable,3,2",
      "Linked:2,TwEmCueSynthSubSynth,0,SwitchVariable,3,2", "Category:20"}},
    {"TwEmSyncParam", {"Object:159,100,TwEmSyncParam,"}},
    {"TwEmProjectV2",
     {"Object:2,100,ProjectV2,", "Drag:36", "List:TwEmBase", "Category:16", "Category:19", "Category:18",
      "Category:48", "Category:49", "Category:51", "Category:107", "Category:113", "OnCreate:16",
      "OnChange:16"}},
    {"TwEmDucko",
     {"Text:DUCKO", "Object:76,100,DUCKO,", "Drag:41", "List:TwEmDucko", "Category:30", "OnCreate:1",
      "OnDelete:1", "OnMove:1", "OnChange:1"}},
    {"TwEmDuckoFolder",
     {"Text:DUCKO", "Object:75,100,DUCKO,", "Drag:40", "List:TwEmDucko",
      "Create:TwEmDucko,Create DUCKO,-1,1,-1,1,1"}},
    {"TwEmReferenceTriskFolder",
     {"Text:TRISK", "Object:98,100,TRISK,", "Drag:47", "List:TwEmTrisk",
      "Create:TwEmTrisk,Create TRISK...,1,1,-1,1,1"}},
    {"TwEmReferenceFolder",
     {"Text:References", "Object:97,100,References,", "Drag:48", "List:TwEmBaseFolder"}},
    {"TwEmSelector",
     {"Text:Selector", "Object:85,100,Selector,", "Drag:60", "List:TwEmSelectorLabel",
      "Create:TwEmSelectorLabel,Create Selector Label,-1,1,-1,1,1",
      "Linked:2,TwEmCueSynthTrack,0,SelectorLabel,3,0",
      "Linked:2,TwEmCueSynthSelectorActionTrack,0,TargetObject,3,0",
      "Linked:2,TwEmCueSynthCue,0,StartMarkerSelector,3,0", "Category:38", "OnCreate:1", "OnDelete:1",
      "OnMove:1", "OnChange:1"}},
    {"TwEmSelectorFolder",
     {"Text:Selector", "Object:84,100,Selector,", "Drag:59", "List:TwEmSelector",
      "Create:TwEmSelector,Create Selector,-1,1,-1,1,1"}},
    {"TwEmSelectorLabel",
     {"Text:SelectorLabel", "Object:86,100,SelectorLabel,", "Drag:61", "List:TwEmSelectorLabel",
      "Linked:1,TwEmSelector,0,GlobalLabel,3,1", "Linked:2,TwEmActionSetSelectorLabel,0,SelectorLabel,2,0",
      "Linked:2,TwEmActionSetGlobalReferenceLabel,0,GlobalLabel,2,0",
      "Linked:2,TwEmCueSynthCue,0,DefaultSelectorLabel,3,0",
      "Linked:2,TwEmCueSynthSubSynth,0,SelectorLabel,3,0", "Linked:2,TwEmCueSynthTrack,0,SelectorLabel,3,0",
      "Linked:2,TwEmEventOn,0,SelectorLabel,3,0", "OnCreate:1", "OnDelete:1", "OnMove:1", "OnChange:1"}},
    {"TwEmActionSelectorBase", {}},
    {"TwEmActionMixerBase", {}},
};

const TypeKey& KeyOf(const char* className) {
    return FindTypeKeyByName(std::string("Vyrco.VyrTonweave.TwCore.") + className);
}

class ClassAttributeRowTest : public FullMetaFixture,
                              public ::testing::WithParamInterface<ClassAttributeRow> {};

TEST_P(ClassAttributeRowTest, RegistersItsClassAttributesInOrder) {
    const TypeKey& key = KeyOf(GetParam().className);
    ASSERT_TRUE(IsClassRegistered(key)) << GetParam().className;
    EXPECT_EQ(DescribeClassAttributes(key), GetParam().attributes);
}

INSTANTIATE_TEST_SUITE_P(Fields, ClassAttributeRowTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ClassAttributeRow>& info) {
                             return std::string(info.param.className);
                         });
INSTANTIATE_TEST_SUITE_P(MoreFields, ClassAttributeRowTest, ::testing::ValuesIn(kMoreRows),
                         [](const ::testing::TestParamInfo<ClassAttributeRow>& info) {
                             return std::string(info.param.className);
                         });

// Every display text of a class, its enumeration members' included, is translated in the class's own
// context, once, at registration.
using TranslatedClassTextsTest = ModelChecks::TranslatedFullMetaFixture;

TEST_F(TranslatedClassTextsTest, ClassTextsAreTranslatedInTheClassContext) {
    for (const ClassAttributeRow& row : kRows) {
        SCOPED_TRACE(row.className);
        const std::string context =
            std::string("Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta") + row.className;
        const std::vector<std::string> texts = DescribeClassAttributes(KeyOf(row.className));
        ASSERT_EQ(texts.size(), row.attributes.size());
        for (const std::string& text : texts) {
            if (text.rfind("Text:", 0) == 0) {
                EXPECT_EQ(text.find("Text:" + context + "|"), 0u) << text;
            } else if (text.rfind("Object:", 0) == 0 || text.rfind("Create:", 0) == 0) {
                EXPECT_NE(text.find("," + context + "|"), std::string::npos) << text;
            }
        }
    }
}

TEST_F(TranslatedClassTextsTest, FieldAndMemberTextsAreTranslatedInTheClassContext) {
    const std::string meta = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta";
    const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TwEmGameVariable::StaticType())
            .GetFieldAttribute("InitValue", TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(), meta + "TwEmGameVariable|Initial Value");
    EXPECT_EQ(display->GetToolTip().toStdString(), meta + "TwEmGameVariable|Initial Value (0.000 - 1.000)");
    EXPECT_EQ(ModelChecks::MemberText(TypeKeyOf<TwEmMidiObject::MidiControllerType>(), 19),
              meta + "TwEmMidiObject|Cue Track");
    EXPECT_EQ(ModelChecks::MemberText(TypeKeyOf<TwEmMidiObject::MidiEventType>(), 240),
              meta + "TwEmMidiObject|SysEx");
    EXPECT_EQ(ModelChecks::MemberText(TypeKeyOf<TwEmMixerTriskGraph::MixerTriskGraphType>(), 2),
              meta + "TwEmMixerTriskGraph|Pan Angle");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
