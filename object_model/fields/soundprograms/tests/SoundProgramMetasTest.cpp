#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/soundprograms/TwEmSoundProgram.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramBank.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramFolders.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramKeyGroup.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/fields/settings/tests/FullModelFixtures.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwObjectDisplayAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using SoundProgramMetasTest = FullMetaFixture;

int32_t ReadInt(const Pelago2Object* object, const char* key) {
    return GetClassTypeInfo(object->GetTypeKey()).GetField(key).GetValueAs<int32_t>(object);
}

TEST_F(SoundProgramMetasTest, BankIndexHalvesAreTheSevenBitPartsOfTheBankIndex) {
    struct Case {
        int32_t bankIndex;
        int32_t msb;
        int32_t lsb;
    };
    // -1 is a new bank's index: the arithmetic shift keeps the sign bits.
    const Case cases[] = {{300, 2, 44},   {16383, 127, 127}, {16384, 0, 0},
                          {-1, 127, 127}, {0, 0, 0},         {128, 1, 0}};
    for (const Case& c : cases) {
        auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmSoundProgramBank");
        if (c.bankIndex != -1) {
            static_cast<TwEmSoundProgramBank*>(object.get())->SetBankIndex(c.bankIndex);
        }
        EXPECT_EQ(ReadInt(object.get(), "BankIndex"), c.bankIndex);
        EXPECT_EQ(ReadInt(object.get(), "BankIndexMSB"), c.msb) << c.bankIndex;
        EXPECT_EQ(ReadInt(object.get(), "BankIndexLSB"), c.lsb) << c.bankIndex;
    }
}

TEST_F(SoundProgramMetasTest, BankIndexHalvesCannotBeWrittenNorAreStored) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmSoundProgramBank");
    auto* bank = static_cast<TwEmSoundProgramBank*>(object.get());
    bank->SetBankIndex(300);
    const ClassTypeInfo& info = GetClassTypeInfo(bank->GetTypeKey());
    info.GetField("BankIndexMSB").SetValueAs<int32_t>(bank, 5);
    info.GetField("BankIndexLSB").SetValueAs<int32_t>(bank, 6);
    EXPECT_EQ(bank->GetBankIndex(), 300);
    std::string xml = WriteXml(bank);
    EXPECT_TRUE(WritesKey(xml, "BankIndex")) << xml;
    EXPECT_FALSE(WritesKey(xml, "BankIndexMSB")) << xml;
    EXPECT_FALSE(WritesKey(xml, "BankIndexLSB")) << xml;
    // Nor does a file that names them change the bank.
    xml.insert(xml.find(" BankIndex=\""), " BankIndexMSB=\"9\" BankIndexLSB=\"9\"");
    ReadBack<TwEmSoundProgramBank> back = ReadXml<TwEmSoundProgramBank>(xml);
    ASSERT_NE(back.object, nullptr) << xml;
    EXPECT_EQ(back.object->GetBankIndex(), 300);
}

TEST_F(SoundProgramMetasTest, FreshObjectsWriteOnlyTheirUnomittedFields) {
    struct Case {
        const char* typeName;
        std::vector<const char*> written;
        std::vector<const char*> omitted;
    };
    const Case cases[] = {
        {"Vyrco.VyrTonweave.TwCore.TwEmSoundProgram",
         {},
         {"ProgramIndex", "Volume", "CategoryObjects", "Omit", "ObjectColor", "CanEditColor"}},
        // "BankIndex" is stored whatever its value; the halves and categories never.
        {"Vyrco.VyrTonweave.TwCore.TwEmSoundProgramBank",
         {"BankIndex"},
         {"Volume", "BankIndexMSB", "BankIndexLSB", "CategoryObjects", "VersionInfo", "OldVersionInfo",
          "IsEdited"}},
        {"Vyrco.VyrTonweave.TwCore.TwEmSoundInstrumentFolder",
         {},
         {"VersionInfo", "OldVersionInfo", "VersionInfoV3", "FormatVersion", "IsEdited"}},
        {"Vyrco.VyrTonweave.TwCore.TwEmSoundProgramKeyGroup",
         {"Volume"},
         {"GroupNumber", "MinNoteNumber", "MaxNoteNumber", "CentralNoteNumber", "RefWaveforms",
          "EgEnableFlag", "EgAttackTimeMs", "EgReleaseTimeMs", "EgSustainLevel", "EgAttackCurveType",
          "EgReleaseCurveStrength", "ReferenceWaveformName"}},
    };
    for (const Case& c : cases) {
        auto object = CreateByName(c.typeName);
        ASSERT_NE(object, nullptr) << c.typeName;
        const std::string xml = WriteXml(object.get());
        for (const char* key : c.written) {
            EXPECT_TRUE(WritesKey(xml, key)) << c.typeName << " " << key << "\n" << xml;
        }
        for (const char* key : c.omitted) {
            EXPECT_FALSE(WritesKey(xml, key)) << c.typeName << " " << key << "\n" << xml;
        }
    }
}

TEST_F(SoundProgramMetasTest, ProgramColourEditFlagIsReadOnly) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmSoundProgram::StaticType());
    EXPECT_FALSE(info.GetField("CanEditColor").HasSetter());
    EXPECT_TRUE(info.GetField("ObjectColor").HasSetter());
    EXPECT_FALSE(info.GetField("CategoryObjects").IsPersistent());
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmSoundProgram");
    auto* program = static_cast<TwEmSoundProgram*>(object.get());
    EXPECT_EQ(info.GetField("CanEditColor").GetValueAs<bool>(program), program->GetCanEditColor());
}

TEST_F(SoundProgramMetasTest, CreateMenusBuildTheInstrumentTree) {
    struct Entry {
        TypeKey child;
        const char* text;
    };
    struct Case {
        TypeKey parent;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {TwEmSoundInstrumentFolder::StaticType(),
         {{TwEmSoundProgramBank::StaticType(), "Create SoundProgramBank"},
          {TwEmSoundProgramBankFolder::StaticType(), "Create SoundProgramBankFolder"}}},
        {TwEmSoundProgramBankFolder::StaticType(),
         {{TwEmSoundProgramBank::StaticType(), "Create SoundProgramBank"}}},
        {TwEmSoundProgramBank::StaticType(),
         {{TwEmSoundProgram::StaticType(), "Create SoundProgram"},
          {TwEmSoundProgramFolder::StaticType(), "Create SoundProgram Folder"}}},
        {TwEmSoundProgramFolder::StaticType(),
         {{TwEmSoundProgram::StaticType(), "Create SoundProgram"},
          {TwEmSoundProgramFolder::StaticType(), "Create SoundProgram Folder"}}},
        {TwEmSoundProgram::StaticType(), {}},
    };
    for (const Case& c : cases) {
        const ClassTypeInfo& info = GetClassTypeInfo(c.parent);
        const std::vector<Attribute*> entries =
            info.GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
        ASSERT_EQ(entries.size(), c.entries.size()) << info.GetTypeName();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto* entry = static_cast<const TwCreateAttribute*>(entries[i]);
            EXPECT_EQ(entry->GetChildClass(), c.entries[i].child) << info.GetTypeName();
            EXPECT_EQ(entry->GetDefaultText().toStdString(), c.entries[i].text);
            EXPECT_TRUE(entry->IsOfferedFor(2));
            EXPECT_TRUE(entry->IsEnabled());
            EXPECT_TRUE(entry->IsVisible());
        }
        // Every class the menus offer can be created by its stored type name.
        for (const Entry& entry : c.entries) {
            EXPECT_NE(CreateByName(GetTypeName(entry.child).c_str()), nullptr);
        }
    }
}

TEST_F(SoundProgramMetasTest, FoldersAskForAFullPreviewRebuildAfterAMove) {
    using Move = TwAttributes::TwPreviewUpdateObjectMoveProcessingAttribute;
    for (const TypeKey& key :
         {TwEmSoundProgramFolder::StaticType(), TwEmSoundProgramBankFolder::StaticType()}) {
        const auto* move =
            static_cast<const Move*>(GetClassTypeInfo(key).GetClassAttribute(Move::StaticTypeKey(), false));
        ASSERT_NE(move, nullptr) << GetTypeName(key);
        EXPECT_EQ(move->GetMode(), 1);
    }
    EXPECT_EQ(
        GetClassTypeInfo(TwEmSoundProgramBank::StaticType()).GetClassAttribute(Move::StaticTypeKey(), false),
        nullptr);
}

TEST_F(SoundProgramMetasTest, KeyGroupNumbersReadMinusOneWhileUnset) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmSoundProgramKeyGroup");
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    for (const char* key : {"GroupNumber", "MinNoteNumber", "MaxNoteNumber", "CentralNoteNumber"}) {
        EXPECT_EQ(info.GetField(key).GetType(), TypeKeyOf<int32_t>()) << key;
        EXPECT_EQ(ReadInt(object.get(), key), -1) << key;
    }
    EXPECT_TRUE(info.GetField("EgEnableFlag").GetValueAs<bool>(object.get()));
    EXPECT_FALSE(info.GetField("EgEnableFlag").HasSetter());
    EXPECT_EQ(info.GetField("Volume").GetValueAs<float>(object.get()), 1.0f);
    EXPECT_EQ(info.GetField("EgReleaseTimeMs").GetValueAs<float>(object.get()), 200.0f);

    // A number set through the registry comes back from a file; -1 again leaves it out.
    info.GetField("MinNoteNumber").SetValueAs<int32_t>(object.get(), 36);
    info.GetField("EgAttackTimeMs").SetValueAs<float>(object.get(), 15.0f);
    std::string xml = WriteXml(object.get());
    ReadBack<TwEmSoundProgramKeyGroup> back = ReadXml<TwEmSoundProgramKeyGroup>(xml);
    ASSERT_NE(back.object, nullptr) << xml;
    EXPECT_EQ(back.object->GetMinNoteNumber(), 36);
    EXPECT_EQ(back.object->GetEgAttackTimeMs(), 15.0f);
    EXPECT_EQ(back.object->GetMaxNoteNumber(), -1);
    info.GetField("MinNoteNumber").SetValueAs<int32_t>(object.get(), -1);
    EXPECT_FALSE(WritesKey(WriteXml(object.get()), "MinNoteNumber"));
}

TEST_F(SoundProgramMetasTest, KeyGroupWaveformNameFollowsTheWaveformAndIsNeverStored) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmSoundProgramKeyGroup");
    auto* group = static_cast<TwEmSoundProgramKeyGroup*>(object.get());
    const Reflection::Field& name = GetClassTypeInfo(group->GetTypeKey()).GetField("ReferenceWaveformName");
    EXPECT_FALSE(name.HasSetter());
    EXPECT_EQ(name.GetValueAs<std::string>(group), "");
    TwEmWaveform waveform;
    waveform.SetName("Piano_C4");
    group->SetRefWaveform(&waveform);
    EXPECT_EQ(name.GetValueAs<std::string>(group), "Piano_C4");
    waveform.SetName("Piano_C5");
    EXPECT_EQ(name.GetValueAs<std::string>(group), "Piano_C5");
    EXPECT_FALSE(WritesKey(WriteXml(group), "ReferenceWaveformName"));
    group->SetRefWaveform(nullptr);
    EXPECT_EQ(name.GetValueAs<std::string>(group), "");
}

TEST_F(SoundProgramMetasTest, ShownFieldsNameTheirEditorPresets) {
    struct Case {
        TypeKey type;
        const char* key;
        int32_t order;
        int32_t preset;
    };
    const Case cases[] = {
        {TwEmSoundProgram::StaticType(), "ProgramIndex", 80, 27},
        {TwEmSoundProgram::StaticType(), "Volume", 81, 90},
        {TwEmSoundProgram::StaticType(), "CategoryObjects", 102, 68},
        {TwEmSoundProgramBank::StaticType(), "DisplayName", 1, 2},
        {TwEmSoundProgramBank::StaticType(), "BankIndex", 80, 140},
        {TwEmSoundProgramBank::StaticType(), "BankIndexMSB", 81, 4},
        {TwEmSoundProgramKeyGroup::StaticType(), "CentralNoteNumber", 82, 27},
        {TwEmSoundProgramKeyGroup::StaticType(), "EgSustainLevel", 2107, 35},
        {TwEmSoundProgramKeyGroup::StaticType(), "EgDecayCurveType", 2113, 15},
        {TwEmSoundProgramKeyGroup::StaticType(), "EgDecayCurveStrength", 2114, 38},
        {TwEmSoundProgramKeyGroup::StaticType(), "ReferenceWaveformName", 70, 5},
    };
    for (const Case& c : cases) {
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            GetClassTypeInfo(c.type).GetFieldAttribute(c.key, TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr) << c.key;
        EXPECT_EQ(display->GetOrder(), c.order) << c.key;
        EXPECT_EQ(display->GetPreset(), c.preset) << c.key;
    }
    // The bank's name has an editor of its own; the others use their presets.
    const ClassTypeInfo& bank = GetClassTypeInfo(TwEmSoundProgramBank::StaticType());
    EXPECT_NE(bank.GetOwn()
                  .FindOwnField("DisplayName")
                  ->GetAttribute(TwAttributes::TwFieldEditorAttribute::StaticTypeKey()),
              nullptr);
    EXPECT_EQ(bank.GetOwn()
                  .FindOwnField("BankIndex")
                  ->GetAttribute(TwAttributes::TwFieldEditorAttribute::StaticTypeKey()),
              nullptr);
    EXPECT_TRUE(bank.GetOwn().FindOwnField("Expand")->GetAttributes().empty());
}

using SoundProgramTextsTest = TranslatedFullMetaFixture;

TEST_F(SoundProgramTextsTest, TextsUseThePlainContextAndTheBankNameStaysAsGiven) {
    const ClassTypeInfo& bank = GetClassTypeInfo(TwEmSoundProgramBank::StaticType());
    const auto* object = static_cast<const TwObjectDisplayAttribute*>(
        bank.GetClassAttribute(TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetDisplayName().toStdString(), "SoundProgramBank");
    const auto* caption = LocalizeTextAttribute::FindForObject(TwEmSoundProgramBank::StaticType());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetDefaultText().toStdString(), Marked(kPlainContext, "Sound Program Bank"));
    const auto* tip = static_cast<const TwFieldDisplayAttribute*>(
        bank.GetFieldAttribute("BankIndexMSB", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetToolTip().toStdString(), Marked(kPlainContext, "Bank Index(MSB 0～127) "));

    const auto* programDisplay = static_cast<const TwObjectDisplayAttribute*>(
        GetClassTypeInfo(TwEmSoundProgram::StaticType())
            .GetClassAttribute(TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(programDisplay, nullptr);
    EXPECT_EQ(programDisplay->GetDisplayName().toStdString(), Marked(kPlainContext, "SoundProgram"));
    const auto* entry = static_cast<const TwCreateAttribute*>(
        GetClassTypeInfo(TwEmSoundProgramFolder::StaticType())
            .GetClassAttribute(TwCreateAttribute::StaticTypeKey(), false));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetDefaultText().toStdString(), Marked(kPlainContext, "Create SoundProgram"));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
