#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/settings/TwEmTnwvUserPelago.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;

struct BaseFieldRow {
    const char* key;
    bool persistent;
    bool omitIfDefault;
    bool writable;
};

// The flags each inherited field must carry; a wrong flag writes or drops data in every project file.
const BaseFieldRow kBaseFields[] = {
    {"PelagoName", true, false, true},       {"EmUniqId", false, false, true},
    {"Comment", true, true, true},           {"DisplayName", false, false, true},
    {"Expand", false, true, true},           {"ExpandMulti", false, true, true},
    {"ToolObjectPath", false, false, false}, {"DisplayToolObjectPath", false, false, false},
};

TEST_F(FieldMetaFixture, BaseFieldsCarryTheirFlagsAndBaseListIsEmpty) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBase::StaticType());
    EXPECT_TRUE(info.GetBases().empty());
    EXPECT_EQ(info.GetOwn().GetFields().size(), std::size(kBaseFields));
    for (const BaseFieldRow& row : kBaseFields) {
        const Reflection::Field& field = info.GetField(row.key);
        EXPECT_EQ(field.IsPersistent(), row.persistent) << row.key;
        EXPECT_EQ(field.IsOmitIfDefault(), row.omitIfDefault) << row.key;
        EXPECT_EQ(field.HasSetter(), row.writable) << row.key;
    }
}

TEST_F(FieldMetaFixture, BaseObjectWritesItsNameAndAChangedCommentOnly) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBase");
    auto* base = static_cast<TwEmBase*>(object.get());
    base->SetName("Thing");
    base->SetExpand(true);
    std::string xml = WriteXml(object.get());
    EXPECT_TRUE(WritesKey(xml, "PelagoName")) << xml;
    EXPECT_FALSE(WritesKey(xml, "Comment")) << xml;
    EXPECT_FALSE(WritesKey(xml, "Expand")) << xml;
    EXPECT_FALSE(WritesKey(xml, "EmUniqId")) << xml;
    EXPECT_FALSE(WritesKey(xml, "DisplayName")) << xml;
    EXPECT_FALSE(WritesKey(xml, "ToolObjectPath")) << xml;

    base->SetComment("note");
    xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" Comment=\"note\""), std::string::npos) << xml;
}

TEST_F(FieldMetaFixture, ToolPathsAreReadOnlyAndDisplayNameGoesThroughTheVirtualAccessor) {
    auto folder = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmTriskControlFolder");
    auto* base = static_cast<TwEmBase*>(folder.get());
    const ClassTypeInfo& info = GetClassTypeInfo(folder->GetTypeKey());
    EXPECT_THROW(info.GetField("ToolObjectPath").SetValueAs<std::string>(folder.get(), "/x"), const char*);
    EXPECT_THROW(info.GetField("DisplayToolObjectPath").SetValueAs<std::string>(folder.get(), "/x"),
                 const char*);

    // This folder keeps a display name of its own instead of renaming itself: the field must reach
    // the override, not TwEmBase's accessor.
    const std::string nameBefore = folder->GetName();
    info.GetField("DisplayName").SetValueAs<std::string>(folder.get(), "Shown");
    EXPECT_EQ(base->GetDisplayName(), "Shown");
    EXPECT_EQ(folder->GetName(), nameBefore);
    EXPECT_EQ(info.GetField("DisplayName").GetValueAs<std::string>(folder.get()), "Shown");
}

TEST_F(FieldMetaFixture, DisplayedBaseFieldsCarryCategoryDisplayAndEditorInOrder) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBase::StaticType());
    const auto attributes = info.GetField("DisplayName").GetAttributes();
    ASSERT_EQ(attributes.size(), 3u);
    EXPECT_EQ(attributes[0]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey());
    EXPECT_EQ(attributes[1]->GetTypeKey(), TwFieldDisplayAttribute::StaticTypeKey());
    ASSERT_EQ(attributes[2]->GetTypeKey(), TwFieldEditorAttribute::StaticTypeKey());
    const auto* editor = static_cast<const TwFieldEditorAttribute*>(attributes[2]);
    EXPECT_EQ(editor->GetEditType(), TwFieldEditorAttribute::EditType::String);
    EXPECT_FALSE(editor->IsReadOnly());

    const auto* pathDisplay = static_cast<const TwFieldDisplayAttribute*>(
        info.GetFieldAttribute("DisplayToolObjectPath", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(pathDisplay, nullptr);
    EXPECT_EQ(pathDisplay->GetDisplayName(), "Path on Tool");
    EXPECT_EQ(info.GetFieldAttribute("ToolObjectPath", TwFieldDisplayAttribute::StaticTypeKey()), nullptr);

    std::vector<int32_t> categories;
    for (Attribute* attribute : info.GetClassAttributes(TwCategoryDisplayAttribute::StaticTypeKey(), false)) {
        categories.push_back(static_cast<const TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    EXPECT_EQ(categories, (std::vector<int32_t>{10, 11, 113}));
}

TEST_F(FieldMetaFixture, FoldersReachTheBaseFieldsThroughTheirBaseList) {
    for (const TypeKey& key : {TwEmBaseFolder::StaticType(), TwEmBasePresetFolder::StaticType()}) {
        const ClassTypeInfo& info = GetClassTypeInfo(key);
        EXPECT_TRUE(info.GetOwn().GetFields().empty()) << info.GetTypeName();
        EXPECT_TRUE(info.IsDerivedFrom(TwEmBase::StaticType())) << info.GetTypeName();
        EXPECT_TRUE(info.GetField("Comment").IsOmitIfDefault()) << info.GetTypeName();
    }
    // The preset folder is not a TwEmBaseFolder.
    EXPECT_FALSE(IsDerivedFrom(TwEmBasePresetFolder::StaticType(), TwEmBaseFolder::StaticType()));
    const auto* text = static_cast<const Vyrco::KoggQt::Attributes::LocalizeTextAttribute*>(
        GetClassTypeInfo(TwEmBasePresetFolder::StaticType())
            .GetClassAttribute(Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey(), false));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultText(), "PresetFolder");
}

TEST_F(FieldMetaFixture, ExpandMultiIsStoredOnlyByTheUserFileEntry) {
    const Reflection::Field& own = GetField(TwEmTnwvUserPelago::StaticType(), "ExpandMulti");
    EXPECT_TRUE(own.IsPersistent());
    EXPECT_TRUE(own.IsOmitIfDefault());
    EXPECT_FALSE(GetField(TwEmBase::StaticType(), "ExpandMulti").IsPersistent());

    const TwEmBase::ExpandMultiList expanded{Pelago2FieldValue<bool>("TreeA", true)};
    auto pelago = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmTnwvUserPelago");
    static_cast<TwEmBase*>(pelago.get())->SetExpandMulti(expanded);
    EXPECT_TRUE(WritesKey(WriteXml(pelago.get()), "ExpandMulti"));

    auto base = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBaseFolder");
    static_cast<TwEmBase*>(base.get())->SetExpandMulti(expanded);
    EXPECT_FALSE(WritesKey(WriteXml(base.get()), "ExpandMulti"));
}

TEST_F(FieldMetaFixture, UserPelagoWithDefaultsWritesItsPathAlone) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmTnwvUserPelago");
    static_cast<TwEmTnwvUserPelago*>(object.get())->SetpelagoPath("/Project/Cues");
    const std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" pelagoPath=\"/Project/Cues\""), std::string::npos) << xml;
    for (const char* key : {"Expand_", "ExpandSubAutomation", "ParameterShownState", "ExpandMulti",
                            "TreeSortTypeMulti", "TreeSortOrderMulti"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
}

TEST_F(FieldMetaFixture, UserFileClassesCarryNoClassAttributes) {
    for (const char* name :
         {"Vyrco.VyrTonweave.TwCore.TwEmTnwvUserFile", "Vyrco.VyrTonweave.TwCore.TwEmTnwvUserPelago",
          "Vyrco.VyrTonweave.TwCore.TwEmTnwvUserPelagoGroup"}) {
        EXPECT_TRUE(GetClassTypeInfo(FindTypeKeyByName(name)).GetClassAttributes(false).empty()) << name;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
