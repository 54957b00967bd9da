#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/TwEmLanguageSettingFolder.h"
#include "object_model/classes/folders/TwEmOutputPortFolder.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmProjectV2.h"

using namespace Vyrco::Pelago;

namespace {

using Reserved = TwEmOutputPort::ReservedNameType;

// root -> project, globals -> (DSP-setting folder, port folder -> port).
struct PortTree {
    std::unique_ptr<TwEmBase> root{new TwEmBase()};
    TwEmProjectV2* project = new TwEmProjectV2();
    TwEmGlobalFolder* globals = new TwEmGlobalFolder();
    TwEmDspSettingFolder* settings = new TwEmDspSettingFolder();
    TwEmOutputPortFolder* ports = new TwEmOutputPortFolder();
    TwEmOutputPort* port = new TwEmOutputPort();

    PortTree() {
        Pelago2Object::AppendChildLink(root.get(), project);
        Pelago2Object::AppendChildLink(root.get(), globals);
        Pelago2Object::AppendChildLink(globals, settings);
        Pelago2Object::AppendChildLink(globals, ports);
        Pelago2Object::AppendChildLink(ports, port);
    }
    ~PortTree() { root->ClearChildren(); }
    void AddSetting() { Pelago2Object::AppendChildLink(settings, new TwEmDspSetting()); }
};

TEST(TwEmOutputPortTest, ReservedNameTypes) {
    const std::pair<const char*, Reserved> names[] = {
        {"_ambisonics", Reserved::Ambisonics},
        {"_reserverd_outputport_ambisonics", Reserved::Ambisonics},
        {"_7_1_4", Reserved::_7_1_4},
        {"_object_based_audio", Reserved::ObjectBasedAudio},
        {"_pass_through", Reserved::PassThrough},
        {"_vizovo", Reserved::Vizovo},
        {"_Vizovo", Reserved::None},
        {"Speaker", Reserved::None}};
    for (const auto& [name, type] : names) {
        EXPECT_EQ(TwEmOutputPort::GetReservedNameTypeOfName(name), type) << name;
    }
    EXPECT_EQ(TwEmOutputPort::GetReservedNameType(nullptr), Reserved::None);
}

TEST(TwEmOutputPortTest, PassThroughPortShowsMixerAndLocksItsName) {
    TwEmOutputPort port;
    EXPECT_TRUE(port.CanCopy());
    EXPECT_TRUE(port.IsFieldEditable("OutputPortType"));
    EXPECT_FALSE(port.IsFieldVisible("DefaultMixer"));
    port.SetName("_pass_through");
    EXPECT_TRUE(port.IsFieldVisible("DefaultMixer"));
    EXPECT_TRUE(port.IsFieldVisible("UseDedicatedMixer"));
    EXPECT_FALSE(port.IsFieldEditable("OutputPortType"));
    EXPECT_FALSE(port.CanCopy());
    EXPECT_FALSE(port.CanRename());
    EXPECT_TRUE(port.CanMove());
}

TEST(TwEmOutputPortTest, ReservedNamesAreRefusedAsNewNames) {
    TwEmOutputPort port;
    EXPECT_EQ(port.ValidateFieldValue("PelagoName", Pelago2Variant(std::string("_7_1_4"))), 2);
    EXPECT_EQ(port.ValidateFieldValue("DisplayName", Pelago2Variant(std::string("_vizovo"))), 2);
    EXPECT_EQ(port.ValidateFieldValue("PelagoName", Pelago2Variant(std::string("_7_1_4x"))), 0);
    EXPECT_EQ(port.ValidateFieldValue("PelagoName",
                                      Pelago2Variant(std::string("_reserverd_outputport_ambisonics"))),
              0);
}

TEST(TwEmOutputPortTest, MonauralMixBelongsToVibrationPorts) {
    TwEmOutputPort port;
    EXPECT_FALSE(port.IsFieldVisible("OutputPortEnableMonauralMix"));
    EXPECT_FALSE(port.IsFieldEditable("OutputPortEnableMonauralMix"));
    EXPECT_EQ(port.ValidateFieldValue("OutputPortEnableMonauralMix", Pelago2Variant(true)), 2);
    port.SetOutputPortType(TwEmOutputPort::OutputPortType::Vibration);
    EXPECT_TRUE(port.IsFieldVisible("OutputPortEnableMonauralMix"));
    EXPECT_TRUE(port.IsFieldEditable("OutputPortEnableMonauralMix"));
    EXPECT_EQ(port.ValidateFieldValue("OutputPortEnableMonauralMix", Pelago2Variant(true)), 0);
}

TEST(TwEmOutputPortTest, DefaultMixerNeedsAChoiceUntilOneIsSet) {
    PortTree tree;
    tree.port->SetName("_pass_through");
    tree.AddSetting();
    EXPECT_FALSE(tree.port->IsFieldEditable("DefaultMixer"));
    tree.AddSetting();
    EXPECT_TRUE(tree.port->IsFieldEditable("DefaultMixer"));

    PortTree single;
    single.port->SetName("_pass_through");
    single.AddSetting();
    TwEmDspSetting mixer;
    single.port->SetDefaultMixer(&mixer);
    EXPECT_TRUE(single.port->IsFieldEditable("DefaultMixer"));
}

TEST(TwEmOutputPortTest, ReservedPortsInUseCannotBeDeleted) {
    PortTree tree;
    tree.port->SetName("_ambisonics");
    EXPECT_TRUE(tree.port->CanDelete());
    tree.project->SetChannelConfiguration4(static_cast<TwEmProjectV2::ChannelConfiguration>(0x7F000001));
    EXPECT_FALSE(tree.port->CanDelete());

    tree.port->SetName("_7_1_4");
    EXPECT_TRUE(tree.port->CanDelete());
    tree.project->SetChannelConfiguration12(static_cast<TwEmProjectV2::ChannelConfiguration>(212031));
    EXPECT_FALSE(tree.port->CanDelete());

    TwEmOutputPort detached;
    detached.SetName("_ambisonics");
    EXPECT_TRUE(detached.CanDelete());
    EXPECT_FALSE(TwEmOutputPort::IsReservedPortInUse(nullptr));
}

TEST(NamedFoldersTest, DisplayNameIsTheFoldersOwnAndClonesCarryIt) {
    TwEmOutputPortFolder ports;
    ports.SetName("OutputPorts");
    ports.SetDisplayName("Output Ports");
    EXPECT_EQ(ports.GetName(), "OutputPorts");
    EXPECT_EQ(ports.GetDisplayName(), "Output Ports");
    std::unique_ptr<Pelago2Object> clone(ports.CreateCopy());
    EXPECT_EQ(static_cast<TwEmOutputPortFolder*>(clone.get())->GetDisplayName(), "Output Ports");

    TwEmLanguageSettingFolder languages;
    languages.SetDisplayName("Languages");
    EXPECT_EQ(languages.GetDisplayName(), "Languages");
    EXPECT_TRUE(languages.GetName().empty());
}

}  // namespace
