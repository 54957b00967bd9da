#include <gtest/gtest.h>

#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_model/attributes/ClassAttributeLookup.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/folders/TwEmOutputPortFolder.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"
#include "object_model/fields/tests/FieldMetaFixture.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;
using OutputPortMetasTest = FullMetaFixture;

TEST_F(OutputPortMetasTest, OwnFieldsCarryTheirFlagsCategoryAndDisplays) {
    const ExpectedField rows[] = {
        {"OutputPortType", true, true, true, 19, 102, 120, 15, "Type",
         "Handle the waveform of the track as audio or as vibration."},
        {"OutputPortEnableMonauralMix", true, true, true, 19, 103, 120, 9, "Enable Monaural Mix",
         "Handle this setting as Monaural Mix"},
        {"UseDedicatedMixer", true, true, true, 19, 104, 120, 9, "Use Dedicated Mixer",
         "When enabled, outputs from the dedicated mixer (Oskel Rack)."},
        {"EnablePrioritizePlatformFeatures", true, true, true, 19, 105, 120, 0,
         "Prioritize platform-assisted playback",
         "If hardware playback is supported by the platform, playback is hardware-capable."},
        {"Fallback", true, true, true, 19, 106, 120, 15, "Behavior at fallback", nullptr},
        {"DefaultMixer", true, true, true, 19, 107, 100, 66, "Default Mixer", nullptr},
    };
    ExpectOwnFields(TwEmOutputPort::StaticType(), rows);
}

// The property view lists a field with a display attribute whose preset is not None.
TEST_F(OutputPortMetasTest, PropertyViewListsEveryFieldButThePlatformPreference) {
    using TwAttributes::TwFieldDisplayAttribute;
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmOutputPort::StaticType());
    std::vector<std::string> listed;
    for (const char* key : {"OutputPortType", "OutputPortEnableMonauralMix", "UseDedicatedMixer",
                            "EnablePrioritizePlatformFeatures", "Fallback", "DefaultMixer"}) {
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            info.GetFieldAttribute(key, TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr) << key;
        if (display->GetPreset() != 0) {
            listed.push_back(display->GetDisplayName().toStdString());
        }
    }
    const std::vector<std::string> expected = {"Type", "Enable Monaural Mix", "Use Dedicated Mixer",
                                               "Behavior at fallback", "Default Mixer"};
    EXPECT_EQ(listed, expected);
}

TEST_F(OutputPortMetasTest, NewPortWritesNoneOfItsFieldsAndAChangedFallbackByKey) {
    auto port = Make<TwEmOutputPort>();
    ASSERT_NE(port, nullptr);
    const char* keys[] = {"OutputPortType",    "OutputPortEnableMonauralMix",
                          "UseDedicatedMixer", "EnablePrioritizePlatformFeatures",
                          "Fallback",          "DefaultMixer"};
    std::string xml = Xml(port.get());
    for (const char* key : keys) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    EXPECT_EQ(TextOf(port.get(), "Fallback"), "FallbackToMainOutput");
    port->SetFallback(TwEmOutputPort::Fallback::NoPlayback);
    xml = Xml(port.get());
    EXPECT_NE(xml.find(" Fallback=\"NoPlayback\""), std::string::npos) << xml;
}

// The default mixer is stored as the mixer's object path and found again on reading.
TEST_F(OutputPortMetasTest, DefaultMixerIsStoredAsThePathOfTheMixer) {
    // The mixer's own description belongs to the effect family; a bare record and its factory let the
    // writer store the reference and the reader make the mixer again.
    RegisterBareRecordForTests<TwEmDspSetting>("TwEmDspSetting");
    Pelago2ObjectFactory::Register(TwEmDspSetting::StaticTypeName(), &TwEmDspSetting::Create);
    auto folder = Make<TwEmOutputPortFolder>();
    ASSERT_NE(folder, nullptr);
    folder->SetName("Ports");
    auto* mixer = new TwEmDspSetting();
    mixer->SetName("Mixer");
    auto* port = new TwEmOutputPort();
    port->SetName("Port");
    ASSERT_TRUE(Pelago2Object::AppendChildLink(folder.get(), mixer));
    ASSERT_TRUE(Pelago2Object::AppendChildLink(folder.get(), port));
    port->SetDefaultMixer(mixer);
    const std::string xml = Xml(folder.get());
    EXPECT_NE(xml.find(" DefaultMixer=\"" + mixer->GetPath() + "\""), std::string::npos) << xml;

    // The reader leaves the reference as a placeholder of the mixer's class named by the stored path;
    // binding it to the tree's mixer is the project loader's business.
    Pelago2XmlDeSerializer reader(nullptr);
    std::unique_ptr<Pelago2Object, TreeDelete> root(reader.LoadFromMemory(xml));
    ASSERT_NE(root, nullptr);
    TwEmOutputPort* loaded = FindFirst<TwEmOutputPort>(root.get());
    ASSERT_NE(loaded, nullptr) << xml;
    TwEmDspSetting* placeholder = loaded->GetDefaultMixer();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetName(), "/Ports/Mixer");
    loaded->SetDefaultMixer(nullptr);
    placeholder->DeleteWithChildren();
}

TEST_F(OutputPortMetasTest, TracksReferToThePortAndTheFolderCreatesPortsWithoutLimit) {
    using TwAttributes::TwCreateAttribute;
    using TwAttributes::TwLinkedFieldAttribute;
    const auto links = OwnClassAttributes<TwLinkedFieldAttribute>(TwEmOutputPort::StaticType());
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->GetReferrerClass(), TwEmCueSynthTrack::StaticType());
    EXPECT_EQ(links[0]->GetReferrerFields(), std::vector<std::string>{"OutputPort"});
    EXPECT_EQ(links[0]->GetLinkKind(), 2);
    EXPECT_EQ(links[0]->GetMode(), 3);

    const auto entries = OwnClassAttributes<TwCreateAttribute>(TwEmOutputPortFolder::StaticType());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->GetChildClass(), TwEmOutputPort::StaticType());
    EXPECT_EQ(entries[0]->GetDefaultTextUtf8(), "Create OutputPort...");
    EXPECT_TRUE(entries[0]->IsEnabledWithCount(0));
    EXPECT_TRUE(entries[0]->IsEnabledWithCount(50));
    EXPECT_EQ(TwAttributes::GetClassDragDropKind(TwEmOutputPort::StaticType()), 75);
    EXPECT_EQ(TwAttributes::GetClassDragDropKind(TwEmOutputPortFolder::StaticType()), 76);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
