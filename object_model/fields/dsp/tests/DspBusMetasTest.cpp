#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/dsp/TwEmDspBusMaster.h"
#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/classes/effects/FilterEffects.h"
#include "object_model/classes/effects/MatrixEffects.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/effects/TwEmDspFxAmbiplex.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace TwAttributes;
using EditType = TwFieldEditorAttribute::EditType;
using DspBusMetas = EffectMetaFixture;

template <class A>
std::vector<const A*> ClassAttributesOf(const TypeKey& type) {
    std::vector<const A*> list;
    for (Attribute* attribute : GetClassTypeInfo(type).GetClassAttributes(A::StaticTypeKey(), false)) {
        list.push_back(static_cast<const A*>(attribute));
    }
    return list;
}

struct EffectEntry {
    TypeKey (*child)();
    const char* text;
    const char* effectId;
};

const EffectEntry kEffectMenu[] = {
    {&TwEmDspFxBandpass::StaticType, "Bandpass", ""},
    {&TwEmDspFxBiquad::StaticType, "Biquad", ""},
    {&TwEmDspFxLimiter::StaticType, "Limiter", "VYRKIT/Limiter"},
    {&TwEmDspFxComp::StaticType, "Compressor", "VYRKIT/Compressor"},
    {&TwEmDspFxDelay::StaticType, "Delay", ""},
    {&TwEmDspFxEcho::StaticType, "Echo", ""},
    {&TwEmDspFxPitchShifter::StaticType, "PitchShifter", ""},
    {&TwEmDspFxReverb::StaticType, "Reverb", ""},
    {&TwEmDspFxEQ::StaticType, "3-Bands EQ", ""},
    {&TwEmDspFx32BandEQ::StaticType, "32-Bands EQ", "VYRKIT/32BandsEqualizer"},
    {&TwEmDspFxChannelSplitEQ::StaticType, "ChannelSplit EQ", "VYRKIT/ChannelSplitEqualizer"},
    {&TwEmDspFxChorus::StaticType, "Chorus", ""},
    {&TwEmDspFxFlanger::StaticType, "Flanger", ""},
    {&TwEmDspFxDistortion::StaticType, "Distortion", ""},
    {&TwEmDspFxAmplitudeAnalyzer::StaticType, "AmplitudeAnalyzer", ""},
    {&TwEmDspFxAmbiplex::StaticType, "Ambiplex", "VYRKIT/Ambiplex"},
    {&TwEmDspFxI3DL2Reverb::StaticType, "I3DL2 Reverb", ""},
    {&TwEmDspFxMultiTapDelay::StaticType, "MultiTapDelay", ""},
    {&TwEmDspFxMatrix::StaticType, "Matrix", "VYRKIT/Matrix"},
    {&TwEmDspFxMatrix16::StaticType, "Matrix16", "VYRKIT/Matrix16"},
    {&TwEmDspFxPhaser::StaticType, "Phaser", ""},
    {&TwEmDspFxBitCrusher::StaticType, "Bit Crusher", ""},
    {&TwEmDspFxHeadphoneVirtualSurround::StaticType, "Headphone Virtual Surround", ""},
    {&TwEmDspFxIRReverb::StaticType, "IR Reverb", "VYRKIT/IRReverb"},
};

// Checks `entries` against the effect menu, entry by entry.
void ExpectEffectMenu(const std::vector<const TwCreateAttribute*>& entries) {
    const std::vector<TypeKey> targets = {
        TwEmTargetConfigAndroid::StaticType(), TwEmTargetConfigiPhone::StaticType(),
        TwEmTargetConfigMacOSX::StaticType(),  TwEmTargetConfigPc::StaticType(),
        TwEmTargetConfigPs4::StaticType(),     TwEmTargetConfigPublic::StaticType(),
        TwEmTargetConfigSwitch::StaticType(),  TwEmTargetConfigWebGl::StaticType(),
        TwEmTargetConfigXboxOne::StaticType()};
    ASSERT_EQ(entries.size(), std::size(kEffectMenu));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TwCreateAttribute& entry = *entries[i];
        SCOPED_TRACE(kEffectMenu[i].text);
        EXPECT_EQ(entry.GetChildClass(), kEffectMenu[i].child());
        EXPECT_EQ(entry.GetDefaultTextUtf8(), kEffectMenu[i].text);
        EXPECT_EQ(entry.GetSecondText(), "Vesk Sound Renderer(Oskel)");
        EXPECT_EQ(entry.GetFeatureName(), kEffectMenu[i].effectId);
        EXPECT_EQ(entry.GetComponentMask(), 64);
        EXPECT_EQ(entry.GetParentClasses(), targets);
        EXPECT_EQ(entry.GetParameterKind(), -1);
        EXPECT_EQ(entry.GetMaximumCount(), -1);
        EXPECT_TRUE(entry.IsEnabled());
        EXPECT_TRUE(entry.IsVisible());
    }
}

TEST_F(DspBusMetas, BusOffersASendThenTheEffectMenu) {
    const std::vector<const TwCreateAttribute*> entries =
        ClassAttributesOf<TwCreateAttribute>(TwEmDspBus::StaticType());
    ASSERT_FALSE(entries.empty());
    const TwCreateAttribute& send = *entries.front();
    EXPECT_EQ(send.GetChildClass(), TwEmDspBusLink::StaticType());
    EXPECT_EQ(send.GetDefaultTextUtf8(), "BusSend");
    EXPECT_EQ(send.GetComponentMask(), 64);
    EXPECT_TRUE(send.GetParentClasses().empty());
    EXPECT_TRUE(send.GetSecondText().empty());
    EXPECT_TRUE(send.IsEnabled());
    EXPECT_TRUE(send.IsVisible());
    ExpectEffectMenu({entries.begin() + 1, entries.end()});
}

TEST_F(DspBusMetas, MasterOffersTheEffectMenuWithoutASend) {
    ExpectEffectMenu(ClassAttributesOf<TwCreateAttribute>(TwEmDspBusMaster::StaticType()));
}

struct LinkCase {
    int32_t kind;
    TypeKey (*referrer)();
    bool derived;
    std::vector<std::string> fields;
    int32_t mode;
};

TEST_F(DspBusMetas, BusesNameTheFieldsThatReferToThem) {
    const std::pair<TypeKey (*)(), std::vector<LinkCase>> classes[] = {
        {&TwEmDspBus::StaticType,
         {{256, &TwEmDspBusLink::StaticType, false, {"BusSend"}, 5},
          {256, &TwEmDspFxSideChainInput::StaticType, true, {"SideChainInputBus"}, 3},
          {16, &TwEmMixerTriskGraph::StaticType, false, {"Bus"}, 2},
          {16, &TwEmMixerTriskGraph::StaticType, false, {"DstBus"}, 2}}},
        {&TwEmDspBusMaster::StaticType, {{1, &TwEmDspBusMaster::StaticType, true, {"FallbackMasterBus"}, 5}}},
        {&TwEmDspBusLink::StaticType, {{16, &TwEmMixerTriskGraph::StaticType, false, {"BusLink"}, 2}}},
    };
    for (const auto& [type, expected] : classes) {
        const std::vector<const TwLinkedFieldAttribute*> links =
            ClassAttributesOf<TwLinkedFieldAttribute>(type());
        SCOPED_TRACE(GetClassTypeInfo(type()).GetTypeName());
        ASSERT_EQ(links.size(), expected.size());
        for (std::size_t i = 0; i < links.size(); ++i) {
            EXPECT_EQ(links[i]->GetLinkKind(), expected[i].kind);
            EXPECT_EQ(links[i]->GetReferrerClass(), expected[i].referrer());
            EXPECT_EQ(links[i]->GetFlag(), expected[i].derived);
            EXPECT_EQ(links[i]->GetReferrerFields(), expected[i].fields);
            EXPECT_EQ(links[i]->GetMode(), expected[i].mode);
            EXPECT_EQ(links[i]->GetSecondFlag(), 0);
        }
    }
}

TEST_F(DspBusMetas, BusClassAttributesGroupDragAndPreview) {
    std::vector<int32_t> categories;
    for (const auto* category : ClassAttributesOf<TwCategoryDisplayAttribute>(TwEmDspBus::StaticType())) {
        categories.push_back(category->GetCategory());
    }
    EXPECT_EQ(categories, (std::vector<int32_t>{13, 24, 17, 27, 111}));
    EXPECT_TRUE(ClassAttributesOf<TwCategoryDisplayAttribute>(TwEmDspBusMaster::StaticType()).empty());

    const std::pair<TypeKey (*)(), int32_t> drags[] = {{&TwEmDspBus::StaticType, 56},
                                                       {&TwEmDspBusMaster::StaticType, 57}};
    for (const auto& [type, kind] : drags) {
        const auto drag = ClassAttributesOf<TwDragDropAttribute>(type());
        ASSERT_EQ(drag.size(), 1u);
        EXPECT_EQ(drag[0]->GetKind(), kind);
    }
    EXPECT_TRUE(ClassAttributesOf<TwDragDropAttribute>(TwEmDspBusLink::StaticType()).empty());

    // Bus and send ask the preview to follow creations, deletions and moves; the master does not.
    for (const TypeKey& type : {TwEmDspBus::StaticType(), TwEmDspBusLink::StaticType()}) {
        const auto create = ClassAttributesOf<TwPreviewUpdateObjectCreateProcessingAttribute>(type);
        const auto remove = ClassAttributesOf<TwPreviewUpdateObjectDeleteProcessingAttribute>(type);
        const auto move = ClassAttributesOf<TwPreviewUpdateObjectMoveProcessingAttribute>(type);
        ASSERT_EQ(create.size(), 1u);
        ASSERT_EQ(remove.size(), 1u);
        ASSERT_EQ(move.size(), 1u);
        EXPECT_EQ(create[0]->GetMode(), 1);
        EXPECT_EQ(remove[0]->GetMode(), 1);
        EXPECT_EQ(move[0]->GetMode(), 1);
    }
    EXPECT_TRUE(
        ClassAttributesOf<TwPreviewUpdateObjectCreateProcessingAttribute>(TwEmDspBusMaster::StaticType())
            .empty());

    const auto texts =
        ClassAttributesOf<Vyrco::KoggQt::Attributes::LocalizeTextAttribute>(TwEmDspBusLink::StaticType());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetDefaultTextUtf8(), "BusSend");
    EXPECT_TRUE(ClassAttributesOf<Vyrco::KoggQt::Attributes::LocalizeTextAttribute>(TwEmDspBus::StaticType())
                    .empty());
}

TEST_F(DspBusMetas, OnlyAMasterStoresItsOutputRestrictionAndFallback) {
    auto* fallback = new TwEmDspBusMaster();
    fallback->SetName("Fallback");
    auto* bus = new TwEmDspBus();
    auto* master = new TwEmDspBusMaster();
    ASSERT_TRUE(Pelago2Object::AppendChildLink(fallback, bus));
    ASSERT_TRUE(Pelago2Object::AppendChildLink(fallback, master));
    for (TwEmDspBus* each : {bus, static_cast<TwEmDspBus*>(master)}) {
        each->SetBusOutputType(static_cast<TwEmDspBus::BusOutputExclusiveType>(0));
        each->SetIsEnableRestrictedOption(true);
    }
    master->SetFallbackMasterBus(fallback);
    const std::vector<std::string> keys = {"BusOutputType", "FallbackMasterBus", "IsEnableRestrictedOption"};
    EXPECT_TRUE(WrittenAmong(WriteXml(bus), keys).empty());
    EXPECT_EQ(WrittenAmong(WriteXml(master), keys), keys);
    for (const std::string& key : keys) {
        EXPECT_FALSE(GetClassTypeInfo(TwEmDspBus::StaticType()).HasField(key)) << key;
    }
    fallback->DeleteWithChildren();
}

TEST_F(DspBusMetas, StoredBusStateWithoutDisplayStaysOutOfTheViews) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmDspBus::StaticType());
    for (const char* key : {"VolumeEnableFlag", "PanEnableFlag", "IsMuteLock", "IsSoloLock",
                            "AppliedSnapshot", "ObjectColor"}) {
        const Reflection::Field& field = info.GetField(key);
        EXPECT_TRUE(field.IsPersistent()) << key;
        EXPECT_TRUE(field.IsOmitIfDefault()) << key;
        EXPECT_TRUE(field.GetAttributes().empty()) << key;
    }
    auto bus = NewByClassName<TwEmDspBus>("TwEmDspBus");
    ASSERT_TRUE(SetByText(bus.get(), "PanEnableFlag", "False"));
    ASSERT_TRUE(SetByText(bus.get(), "IsSoloLock", "True"));
    EXPECT_EQ(WrittenAmong(WriteXml(bus.get()), {"IsSoloLock", "PanEnableFlag", "VolumeEnableFlag"}),
              (std::vector<std::string>{"IsSoloLock", "PanEnableFlag"}));
    EXPECT_FALSE(info.GetField("CanEditColor").HasSetter());
}

struct EditorCase {
    TypeKey (*type)();
    const char* key;
    int32_t preset;
    bool hasOwnEditor;
    EditType kind;
    bool multiEdit;
};

const EditorCase kEditors[] = {
    {&TwEmDspBus::StaticType, "BusConfigType", 15, true, EditType::Enumeration, true},
    {&TwEmDspBus::StaticType, "IsShowDisplay", 7, true, EditType::TwoTextBool, true},
    {&TwEmDspBus::StaticType, "IsPinned", 7, true, EditType::TwoTextBool, true},
    {&TwEmDspBus::StaticType, "IsMute", 9, true, EditType::TwoTextBool, true},
    {&TwEmDspBus::StaticType, "IsSolo", 9, true, EditType::TwoTextBool, true},
    {&TwEmDspBus::StaticType, "Volume", 89, false, {}, false},
    {&TwEmDspBus::StaticType, "PanAngle", 105, false, {}, false},
    {&TwEmDspBusMaster::StaticType, "BusOutputType", 15, true, EditType::Enumeration, false},
    {&TwEmDspBusMaster::StaticType, "FallbackMasterBus", 119, true, EditType::ObjectReference, false},
    {&TwEmDspBusMaster::StaticType, "IsEnableRestrictedOption", 7, false, {}, false},
    // On the master the preview switches take the preset's editor.
    {&TwEmDspBusMaster::StaticType, "IsMute", 9, false, {}, false},
    {&TwEmDspBusMaster::StaticType, "IsSolo", 9, false, {}, false},
};

TEST_F(DspBusMetas, BusFieldsCarryTheirEditorsAfterTheirDisplay) {
    for (const EditorCase& c : kEditors) {
        const ClassTypeInfo& info = GetClassTypeInfo(c.type());
        SCOPED_TRACE(info.GetTypeName() + "." + c.key);
        // The entry the class resolves first is its own.
        const Reflection::Field& field = info.GetField(c.key);
        ASSERT_EQ(&field, info.GetOwn().FindOwnField(c.key)) << "resolved through a base";
        const std::vector<Attribute*>& attributes = field.GetAttributes();
        ASSERT_EQ(attributes.size(), c.hasOwnEditor ? 3u : 2u);
        EXPECT_NE(dynamic_cast<const TwCategoryDisplayAttribute*>(attributes[0]), nullptr);
        const auto* display = dynamic_cast<const TwFieldDisplayAttribute*>(attributes[1]);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetPreset(), c.preset);
        if (c.hasOwnEditor) {
            const auto* editor = dynamic_cast<const TwFieldEditorAttribute*>(attributes[2]);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->GetEditType(), c.kind);
            EXPECT_EQ(editor->IsMultiEdit(), c.multiEdit);
            EXPECT_FALSE(editor->IsReadOnly());
            EXPECT_TRUE(editor->GetTrueText().empty());
            EXPECT_TRUE(editor->GetFalseText().empty());
            EXPECT_EQ(editor->GetMaximum(), 0.0);
        }
    }
}

TEST_F(DspBusMetas, SendColumnsComeInNameTypeLevelOrder) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmDspBusLink::StaticType());
    const std::tuple<const char*, int32_t, const char*> columns[] = {{"BusSendName", 100, "Send Bus Name"},
                                                                     {"BusSendType", 101, "Bus Send Type"},
                                                                     {"BusSendLevel", 102, "Send Level"}};
    for (const auto& [key, order, name] : columns) {
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            info.GetField(key).GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr) << key;
        EXPECT_EQ(display->GetOrder(), order);
        EXPECT_EQ(info.GetField(key).GetAttribute(TwFieldEditorAttribute::StaticTypeKey()), nullptr) << key;
        EXPECT_EQ(display->GetWidth(), 200);
        EXPECT_EQ(display->GetDisplayName().toStdString(), name);
    }
    EXPECT_TRUE(info.GetField("BusSend").GetAttributes().empty());
}

TEST_F(DspBusMetas, SendStoresItsTargetBusAsAReference) {
    auto* bus = new TwEmDspBus();
    bus->SetName("Reverb");
    auto* send = new TwEmDspBusLink();
    ASSERT_TRUE(Pelago2Object::AppendChildLink(bus, send));
    EXPECT_FALSE(WritesKey(WriteXml(send), "BusSend"));
    GetClassTypeInfo(send->GetTypeKey()).GetField("BusSend").SetValueAs<TwEmDspBus*>(send, bus);
    EXPECT_EQ(send->GetBusSend(), bus);
    EXPECT_TRUE(WritesKey(WriteXml(send), "BusSend"));
    bus->DeleteWithChildren();
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
