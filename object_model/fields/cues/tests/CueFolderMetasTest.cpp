#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCreateAttribute;

std::vector<const TwCreateAttribute*> CreateEntries(const TypeKey& key) {
    std::vector<const TwCreateAttribute*> entries;
    for (Attribute* attribute :
         GetClassTypeInfo(key).GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false)) {
        entries.push_back(static_cast<const TwCreateAttribute*>(attribute));
    }
    return entries;
}

struct CueEntry {
    const char* text;
    int32_t subKind;
};

// Menu order differs from the order of the sequence types: Shuffle comes sixth.
const CueEntry kCueEntries[] = {
    {"Create Cue \"Polyphonic\"", 0},       {"Create Cue \"Sequential\"", 1},
    {"Create Cue \"Random\"", 3},           {"Create Cue \"Random No Repeat\"", 4},
    {"Create Cue \"Switch\"", 5},           {"Create Cue \"Shuffle Cue\"", 2},
    {"Create Cue \"Combo Sequential\"", 6}, {"Create Cue \"Track Transition by Selector\"", 7},
};

struct FolderMenu {
    TypeKey folder;
    std::vector<std::pair<const char*, TypeKey>> tail;  // the entries after the eight cues
};

TEST_F(CueFieldMetaFixture, CueFolderMenusOfferTheEightCuesThenTheirFolderAndPaletteEntries) {
    const FolderMenu menus[] = {
        {TwEmCueFolder::StaticType(),
         {{"Create CueFolder", TwEmCueFolder::StaticType()},
          {"Create Private CueFolder", TwEmCueFolderPrivate::StaticType()},
          {"Create Param Palette", TwEmParamPallet::StaticType()}}},
        {TwEmCueFolderPrivate::StaticType(),
         {{"Create Private CueFolder", TwEmCueFolderPrivate::StaticType()},
          {"Create Param Palette", TwEmParamPallet::StaticType()}}},
    };
    for (const FolderMenu& menu : menus) {
        const auto entries = CreateEntries(menu.folder);
        ASSERT_EQ(entries.size(), std::size(kCueEntries) + menu.tail.size()) << GetTypeName(menu.folder);
        for (std::size_t i = 0; i < std::size(kCueEntries); ++i) {
            EXPECT_EQ(entries[i]->GetDefaultTextUtf8(), kCueEntries[i].text);
            EXPECT_EQ(entries[i]->GetChildClass(), TwEmCueSynthCue::StaticType());
            EXPECT_EQ(entries[i]->GetParameterKind(), kCueEntries[i].subKind) << kCueEntries[i].text;
            EXPECT_TRUE(entries[i]->IsOfferedFor(6));
        }
        for (std::size_t i = 0; i < menu.tail.size(); ++i) {
            const TwCreateAttribute* entry = entries[std::size(kCueEntries) + i];
            EXPECT_EQ(entry->GetDefaultTextUtf8(), menu.tail[i].first);
            EXPECT_EQ(entry->GetChildClass(), menu.tail[i].second);
            EXPECT_EQ(entry->GetParameterKind(), -1);
        }
        // One palette per parent: the entry is disabled once the folder holds one.
        EXPECT_TRUE(entries.back()->IsEnabledWithCount(0));
        EXPECT_FALSE(entries.back()->IsEnabledWithCount(1));
    }
}

TEST_F(CueFieldMetaFixture, PrivateCueFolderFindsTheFolderFieldsThroughItsBases) {
    const ClassTypeInfo& folder = GetClassTypeInfo(TwEmCueFolder::StaticType());
    const ClassTypeInfo& privateFolder = GetClassTypeInfo(TwEmCueFolderPrivate::StaticType());
    EXPECT_TRUE(privateFolder.GetOwn().GetFields().empty());
    for (const char* key : {"StartCueId", "ObjectColor", "CanEditColor", "BusMap"}) {
        const Reflection::Field* own = folder.FindFieldPtr(key);
        const Reflection::Field* inherited = privateFolder.FindFieldPtr(key);
        ASSERT_NE(inherited, nullptr) << key;
        ASSERT_NE(own, nullptr) << key;
        // The folder's own row with its attributes, not the interface's bare one.
        EXPECT_EQ(inherited->GetAttributes(), own->GetAttributes()) << key;
    }
    EXPECT_EQ(folder.GetField("BusMap").GetAttributes().size(), 2u);
    EXPECT_TRUE(privateFolder.IsDerivedFrom(TwEmCueFolder::StaticType()));
    EXPECT_EQ(privateFolder.GetClassAttribute(
                  TwAttributes::TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(), false),
              nullptr);
}

TEST_F(CueFieldMetaFixture, CueFolderAlwaysWritesItsStartIdAndBusMapAsAPath) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmCueFolder");
    auto* folder = static_cast<TwEmCueFolder*>(object.get());
    std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" StartCueId=\"0\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "BusMap")) << xml;
    EXPECT_FALSE(WritesKey(xml, "ObjectColor")) << xml;
    EXPECT_FALSE(WritesKey(xml, "CanEditColor")) << xml;

    TwEmBusMap busMap;
    busMap.SetName("Main");
    folder->SetBusMap(&busMap);
    folder->SetStartCueId(40);
    xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" StartCueId=\"40\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" BusMap=\"" + busMap.GetPath() + "\""), std::string::npos) << xml;
    folder->SetBusMap(nullptr);
}

// Each class translates its texts in its own context, the shared cue-creation entries included.
TEST_F(TranslatedCueFieldMetaFixture, CreateEntriesAndFieldTextsUseTheContextOfTheirClass) {
    const std::string prefix = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta";
    const std::pair<TypeKey, const char*> classes[] = {
        {TwEmCueFolder::StaticType(), "TwEmCueFolder"},
        {TwEmCueFolderPrivate::StaticType(), "TwEmCueFolderPrivate"},
        {TypeKeyOf<TwEmCueSheet>(), "TwEmCueSheet"},
    };
    for (const auto& [key, name] : classes) {
        const auto entries = CreateEntries(key);
        ASSERT_FALSE(entries.empty()) << name;
        EXPECT_EQ(entries.front()->GetDefaultTextUtf8(), prefix + name + "|Create Cue \"Polyphonic\"");
    }
    auto* display = static_cast<TwAttributes::TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TypeKeyOf<TwEmCueSynthActionTrack>())
            .GetFieldAttribute("TargetName", TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(), prefix + "TwEmCueSynthActionTrack|Target Object Name");
    EXPECT_EQ(display->GetToolTip().toStdString(),
              prefix + "TwEmCueSynthActionTrack|The object which affects it with a Action Track.");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
