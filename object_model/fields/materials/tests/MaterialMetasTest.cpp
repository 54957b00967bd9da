#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/generators/TwEmCueSynthSoundGenerator.h"
#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/classes/generators/TwEmOscillator.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwObjectDisplayAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

constexpr const char* kMaterial = "Vyrco.VyrTonweave.TwCore.TwEmMaterial";
constexpr const char* kGenerator = "Vyrco.VyrTonweave.TwCore.TwEmMaterialSoundGenerator";
constexpr const char* kInfoFile = "Vyrco.VyrTonweave.TwCore.TwEmMaterialInfoFile";
constexpr const char* kInfoFolder = "Vyrco.VyrTonweave.TwCore.TwEmMaterialInfoFolder";

using MaterialMetasTest = FullMetaFixture;

TEST_F(MaterialMetasTest, MaterialAddsNothingButItsBasesAndIsTheKindOfEveryMaterial) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmMaterial::StaticType());
    EXPECT_EQ(info.GetOwn().GetFieldCount(), 0u);
    EXPECT_TRUE(info.GetClassAttributes(false).empty());
    for (const TypeKey& base :
         {TwEmWaveformEncodeParam::StaticType(), TwEmWaveformEncodeParamCommon::StaticType(),
          TwEmBase::StaticType(), ITwEmTom::StaticType()}) {
        EXPECT_TRUE(IsDerivedFrom(TwEmMaterial::StaticType(), base)) << base.GetDebugName();
    }
    EXPECT_TRUE(IsDerivedFrom(TwEmMaterialSoundGenerator::StaticType(), TwEmMaterial::StaticType()));
    EXPECT_FALSE(IsDerivedFrom(TwEmWaveformEncodeParam::StaticType(), TwEmMaterial::StaticType()));
    auto material = CreateByName(kMaterial);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetTypeKey(), TwEmMaterial::StaticType());
}

const ExpectedField kInfoFileFields[] = {
    {"VersionInfo", true, true, true},
    {"OldVersionInfo", false, false, true},
    {"VersionInfoV3", true, true, true},
    {"FormatVersion", true, true, true},
    {"MaterialInfoPath", true, false, true},
    {"MaterialInfoPathAbsolutePath", false, false, false, 113, 10, 200, 3, "Absolute MaterialInfoFile Path",
     "MaterialInfoFile absolute path on local"},
    {"MaterialRootPath", true, false, true, 113, 803, 200, 117, "Material Root Folder",
     "Material Root Folder Path (specify an absolute path or a relative path from the Material Info file)"},
    {"MaterialRootAbsolutePath", false, false, false, 113, 804, 200, 3, "Material Root Folder Absolute Path",
     "The absolute path to the Material Root folder"},
    {"IsEdited", false, false, true},
    {"FileManagedByVersionControl", false, false, false},
    {"TreeSortTypeMulti", false, false, true},
    {"TreeSortOrderMulti", false, false, true},
};

TEST_F(MaterialMetasTest, InfoFileFieldTable) {
    ExpectOwnFields(TwEmMaterialInfoFile::StaticType(), kInfoFileFields);
    EXPECT_EQ(GetClassTypeInfo(TwEmMaterialInfoFolder::StaticType()).GetOwn().GetFieldCount(), 0u);
}

TEST_F(MaterialMetasTest, InfoFileStoresOnlyItsTwoPathsAndTheSetVersionTexts) {
    auto file = NewObject<TwEmMaterialInfoFile>(kInfoFile);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->GetIsEdited());
    EXPECT_TRUE(file->GetExpand());
    // The writer leaves out every empty text, so the two paths appear once they hold one.
    std::string xml = WriteXml(file.get());
    for (const char* key : {"VersionInfo", "VersionInfoV3", "FormatVersion"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key;
    }
    file->SetMaterialInfoPath("Info.xml");

    file->SetVersionInfoV3("3.1.0");
    file->SetOldVersionInfo("1.0");
    file->SetMaterialInfoPathAbsolutePath("/p/Info.xml");
    file->SetMaterialRootAbsolutePath("/p/Materials");
    file->SetMaterialRootPath("Materials");
    file->SetIsEdited(false);
    file->SetTreeSortTypeMulti({Pelago2FieldValue<unsigned short>("Name", 2)});
    file->SetTreeSortOrderMulti({Pelago2FieldValue<unsigned short>("Name", 1)});
    xml = WriteXml(file.get());
    EXPECT_NE(xml.find(" VersionInfoV3=\"3.1.0\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" MaterialInfoPath=\"Info.xml\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" MaterialRootPath=\"Materials\""), std::string::npos) << xml;
    for (const char* key :
         {"OldVersionInfo", "MaterialInfoPathAbsolutePath", "MaterialRootAbsolutePath", "IsEdited",
          "FileManagedByVersionControl", "TreeSortTypeMulti", "TreeSortOrderMulti"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }

    // Reading leaves the absolute paths to the loader.
    const ReadBack read = ReadXml(xml);
    auto* back = dynamic_cast<TwEmMaterialInfoFile*>(read.object);
    ASSERT_NE(back, nullptr) << xml;
    EXPECT_EQ(back->GetMaterialRootPath(), "Materials");
    EXPECT_EQ(back->GetVersionInfoV3(), "3.1.0");
    EXPECT_EQ(back->GetMaterialInfoPathAbsolutePath(), "");
    EXPECT_EQ(back->GetMaterialRootAbsolutePath(), "");
}

TEST_F(MaterialMetasTest, InfoFileVersionControlPathIsItsAbsolutePathAndNotSettable) {
    auto file = NewObject<TwEmMaterialInfoFile>(kInfoFile);
    ASSERT_NE(file, nullptr);
    file->SetMaterialInfoPathAbsolutePath("/project/Materials/Info.xml");
    const ClassTypeInfo& info = GetClassTypeInfo(file->GetTypeKey());
    EXPECT_EQ(info.GetField("FileManagedByVersionControl").GetValueAs<std::string>(file.get()),
              "/project/Materials/Info.xml");
    EXPECT_EQ(info.GetField("MaterialInfoPathAbsolutePath").GetValueAs<std::string>(file.get()),
              "/project/Materials/Info.xml");
    for (const char* key :
         {"MaterialInfoPathAbsolutePath", "MaterialRootAbsolutePath", "FileManagedByVersionControl"}) {
        EXPECT_FALSE(info.GetField(key).HasSetter()) << key;
        Pelago2Converter::Convert(file.get(), info.GetField(key), "/elsewhere");
    }
    EXPECT_EQ(file->GetMaterialRootAbsolutePath(), "");
    EXPECT_EQ(file->GetMaterialInfoPathAbsolutePath(), "/project/Materials/Info.xml");
}

TEST_F(MaterialMetasTest, InfoFileAndFolderClassAttributes) {
    const ClassTypeInfo& file = GetClassTypeInfo(TwEmMaterialInfoFile::StaticType());
    const auto* display = static_cast<const TwObjectDisplayAttribute*>(
        file.GetClassAttribute(TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetOrder(), 177);
    const auto* drag = static_cast<const TwAttributes::TwDragDropAttribute*>(
        file.GetClassAttribute(TwAttributes::TwDragDropAttribute::StaticTypeKey(), false));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->GetKind(), 54);
    const ClassTypeInfo& folder = GetClassTypeInfo(TwEmMaterialInfoFolder::StaticType());
    const auto* text = static_cast<const LocalizeTextAttribute*>(
        folder.GetClassAttribute(LocalizeTextAttribute::StaticTypeKey(), false));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultTextUtf8(), "MaterialInfoFolder");
    EXPECT_TRUE(folder.IsDerivedFrom(ITwEmFolder::StaticType()));
    EXPECT_EQ(folder.GetClassAttribute(TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey(), false),
              nullptr);
    auto object = CreateByName(kInfoFolder);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(static_cast<TwEmBase*>(object.get())->GetExpand());
}

// An oscillator child of the generator with the given wave and frequency.
TwEmOscillator* AddOscillator(Pelago2Object* parent, OscillatorWaveType wave, float frequency) {
    auto* oscillator = new TwEmOscillator();
    oscillator->SetWave(wave);
    oscillator->SetFrequency(frequency);
    EXPECT_TRUE(Pelago2Object::AppendChildLink(parent, oscillator));
    return oscillator;
}

class SoundGeneratorTest : public FullMetaFixture {
protected:
    void SetUp() override {
        FullMetaFixture::SetUp();
        generator_ = ObjectPtr(CreateByName(kGenerator).release());
        ASSERT_NE(dynamic_cast<TwEmMaterialSoundGenerator*>(generator_.get()), nullptr);
        info_ = &GetClassTypeInfo(generator_->GetTypeKey());
    }
    std::string Text(const char* key) {
        return Pelago2Converter::ToString(generator_.get(), info_->GetField(key));
    }
    bool Set(const char* key, const char* text) {
        return Pelago2Converter::Convert(generator_.get(), info_->GetField(key), text);
    }

    ObjectPtr generator_;
    const ClassTypeInfo* info_ = nullptr;
};

TEST_F(SoundGeneratorTest, WaveAndFrequencyFollowTheFirstOscillatorChildOnly) {
    const auto& wave = info_->GetField("Wave");
    const auto& frequency = info_->GetField("Frequency");
    EXPECT_EQ(wave.GetValueAs<OscillatorWaveType>(generator_.get()), static_cast<OscillatorWaveType>(7));
    EXPECT_EQ(frequency.GetValueAs<float>(generator_.get()), 0.0f);
    // Without an oscillator a write goes nowhere.
    frequency.SetValueAs<float>(generator_.get(), 880.0f);
    EXPECT_EQ(frequency.GetValueAs<float>(generator_.get()), 0.0f);

    // A child of another class before the oscillators is skipped; the second oscillator is never reached.
    ASSERT_TRUE(Pelago2Object::AppendChildLink(generator_.get(), new TwEmBase()));
    TwEmOscillator* first = AddOscillator(generator_.get(), static_cast<OscillatorWaveType>(0), 440.0f);
    TwEmOscillator* second = AddOscillator(generator_.get(), static_cast<OscillatorWaveType>(2), 100.0f);
    EXPECT_EQ(wave.GetValueAs<OscillatorWaveType>(generator_.get()), static_cast<OscillatorWaveType>(0));
    EXPECT_EQ(frequency.GetValueAs<float>(generator_.get()), 440.0f);
    frequency.SetValueAs<float>(generator_.get(), 880.0f);
    wave.SetValueAs<OscillatorWaveType>(generator_.get(), static_cast<OscillatorWaveType>(3));
    EXPECT_EQ(first->GetFrequency(), 880.0f);
    EXPECT_EQ(first->GetWave(), static_cast<OscillatorWaveType>(3));
    EXPECT_EQ(second->GetFrequency(), 100.0f);
    EXPECT_EQ(second->GetWave(), static_cast<OscillatorWaveType>(2));
    EXPECT_EQ(frequency.GetValueAs<float>(generator_.get()), 880.0f);
}

TEST_F(SoundGeneratorTest, WritesOnlyEnabledOfItsOwnTableWhateverTheEncodeParametersHold) {
    const std::pair<const char*, const char*> changes[] = {
        {"Enabled", "False"},           {"PrefetchTime", "250"},
        {"BatchConvertFile", "a.txt"},  {"BatchConvertEnableFlag", "False"},
        {"KlqCutOffFrequency", "8000"}, {"ResamplingRate", "32000"},
        {"ReloopEnableFlag", "True"},   {"ReloopStart", "10"},
        {"ReloopEnd", "500"},           {"EncodeVolume", "0.5"},
        {"ReloopType", "OneShot"},
    };
    for (const auto& [key, text] : changes) {
        // The loop type enumeration is registered by the encode-parameter description.
        if (std::string(key) == "ReloopType" &&
            EnumTypeInfo::FindEnumTypeInfo(info_->GetField(key).GetType()) == nullptr) {
            continue;
        }
        EXPECT_TRUE(Set(key, text)) << key;
    }
    const std::string xml = WriteXml(generator_.get());
    EXPECT_NE(xml.find(" Enabled=\"False\""), std::string::npos) << xml;
    for (const char* key : {"Wave", "Frequency", "StreamType", "EncodeType", "KlqQuality", "InputChannelType",
                            "LoopInterpretation", "BatchConvertEnableFlag", "BatchConvertFile",
                            "PrefetchTime", "KlqCutOffFrequency", "ResamplingRate", "ReloopEnableFlag",
                            "ReloopType", "ReloopStart", "ReloopEnd", "ReloopDuration", "EncodeVolume"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    // The generator's own duration, not end minus start.
    EXPECT_EQ(info_->GetField("ReloopDuration").GetValueAs<int64_t>(generator_.get()), 0);
}

TEST_F(SoundGeneratorTest, PropertyViewShowsTheOscillatorButNoEncodeParameter) {
    const auto display = [&](const char* key) {
        return static_cast<const TwFieldDisplayAttribute*>(
            info_->GetFieldAttribute(key, TwFieldDisplayAttribute::StaticTypeKey()));
    };
    for (const char* key : {"Wave", "Frequency"}) {
        ASSERT_NE(display(key), nullptr) << key;
        EXPECT_NE(display(key)->GetPreset(), 0) << key;
        const auto* category = static_cast<const TwAttributes::TwCategoryDisplayAttribute*>(
            info_->GetFieldAttribute(key, TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(category->GetCategory(), 52);
    }
    EXPECT_EQ(display("Frequency")->GetDisplayName().toStdString(), "Frequency(Hz)");
    for (const char* key : {"StreamType", "EncodeType", "KlqQuality", "InputChannelType",
                            "LoopInterpretation", "BatchConvertEnableFlag", "BatchConvertFile",
                            "PrefetchTime", "KlqCutOffFrequency", "ResamplingRate", "ReloopEnableFlag",
                            "ReloopType", "ReloopStart", "ReloopEnd", "ReloopDuration", "EncodeVolume"}) {
        SCOPED_TRACE(key);
        const Reflection::Field* own = info_->GetOwn().FindOwnField(key);
        ASSERT_NE(own, nullptr);
        EXPECT_FALSE(own->IsPersistent());
        ASSERT_NE(display(key), nullptr);
        EXPECT_EQ(display(key)->GetPreset(), 0);
        EXPECT_TRUE(display(key)->GetDisplayName().isEmpty());
    }
    EXPECT_FALSE(info_->GetOwn().FindOwnField("LoopInterpretation")->IsOmitIfDefault());
    EXPECT_EQ(Text("PrefetchTime"), "100");
}

TEST_F(SoundGeneratorTest, LinkedToTheCueSoundGeneratorsThatUseIt) {
    const auto* linked = static_cast<const TwAttributes::TwLinkedFieldAttribute*>(
        info_->GetClassAttribute(TwAttributes::TwLinkedFieldAttribute::StaticTypeKey(), false));
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->GetReferrerClass(), TwEmCueSynthSoundGenerator::StaticType());
    EXPECT_EQ(linked->GetReferrerFields(), std::vector<std::string>{"LinkMaterial"});
    EXPECT_EQ(linked->GetLinkKind(), 2);
    EXPECT_EQ(linked->GetMode(), 2);
    EXPECT_EQ(info_->GetClassAttribute(LocalizeTextAttribute::StaticTypeKey(), false), nullptr);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
