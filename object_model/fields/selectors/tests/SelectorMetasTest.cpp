#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/classes/actions/TwEmActionSetGlobalReferenceLabel.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/events/TwEmEventOn.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;
using SelectorMetasTest = FullMetaFixture;

TEST_F(SelectorMetasTest, OwnRowsHideTheIdAndPairTheStoredAndShownLabel) {
    const ExpectedField rows[] = {
        {"VariableId", false, true, true, -1, 101, 64, 0, "", ""},
        {"SwitchType", false, false, false},
        {"DefaultSelectorLabel", true, true, true},
        {"GlobalLabel", false, false, true, 38, 80, 120, 125, "Global Reference Label",
         "Selector label to be applied by default when using selector."},
    };
    ExpectOwnFields(TwEmSelector::StaticType(), rows);
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmSelector::StaticType());
    EXPECT_EQ(&info.GetField("VariableId"), OwnField(TwEmSelector::StaticType(), "VariableId"));
}

// The two label keys pick the label from the project's labels (object-reference editor, editable); the
// shown key lists it under its category first, then its display, then that editor.
TEST_F(SelectorMetasTest, BothLabelKeysCarryAnEditableReferenceEditor) {
    using TwAttributes::TwCategoryDisplayAttribute;
    using TwAttributes::TwFieldEditorAttribute;
    for (const char* key : {"DefaultSelectorLabel", "GlobalLabel"}) {
        const Reflection::Field* field = OwnField(TwEmSelector::StaticType(), key);
        ASSERT_NE(field, nullptr) << key;
        const std::vector<Attribute*>& attributes = field->GetAttributes();
        ASSERT_FALSE(attributes.empty()) << key;
        ASSERT_EQ(attributes.back()->GetTypeKey(), TwFieldEditorAttribute::StaticTypeKey()) << key;
        const auto* editor = static_cast<const TwFieldEditorAttribute*>(attributes.back());
        EXPECT_EQ(editor->GetEditType(), TwFieldEditorAttribute::EditType::ObjectReference) << key;
        EXPECT_FALSE(editor->IsReadOnly()) << key;
    }
    const std::vector<Attribute*>& shown =
        OwnField(TwEmSelector::StaticType(), "GlobalLabel")->GetAttributes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey());
    EXPECT_EQ(shown[1]->GetTypeKey(), TwAttributes::TwFieldDisplayAttribute::StaticTypeKey());
    EXPECT_EQ(OwnField(TwEmSelector::StaticType(), "DefaultSelectorLabel")->GetAttributes().size(), 1u);
}

// Made of a folder holding a selector and its label, with the label as the selector's default.
struct SelectorTree {
    std::unique_ptr<TwEmSelectorFolder, TreeDelete> folder = Make<TwEmSelectorFolder>();
    TwEmSelector* selector = new TwEmSelector();
    TwEmSelectorLabel* label = new TwEmSelectorLabel();

    SelectorTree() {
        folder->SetName("Selectors");
        selector->SetName("Weather");
        label->SetName("Rain");
        Pelago2Object::AppendChildLink(folder.get(), selector);
        Pelago2Object::AppendChildLink(selector, label);
    }
};

TEST_F(SelectorMetasTest, WrittenSelectorHoldsOnlyTheStoredLabelKey) {
    SelectorTree tree;
    tree.selector->SetVariableId(12);
    std::string xml = Xml(tree.selector);
    for (const char* key : {"VariableId", "SwitchType", "GlobalLabel", "DefaultSelectorLabel"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    tree.selector->SetDefaultSelectorLabel(tree.label);
    xml = Xml(tree.folder.get());
    EXPECT_NE(xml.find(" DefaultSelectorLabel=\"" + tree.label->GetPath() + "\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "GlobalLabel"));
    EXPECT_FALSE(WritesKey(xml, "VariableId"));
}

// Both keys reach one member, whichever is set and whichever is read.
TEST_F(SelectorMetasTest, StoredAndShownLabelKeysShareTheirValue) {
    SelectorTree tree;
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmSelector::StaticType());
    info.GetField("GlobalLabel").SetValueAs<TwEmSelectorLabel*>(tree.selector, tree.label);
    EXPECT_EQ(tree.selector->GetDefaultSelectorLabel(), tree.label);
    EXPECT_EQ(info.GetField("DefaultSelectorLabel").GetValueAs<TwEmSelectorLabel*>(tree.selector),
              tree.label);
    info.GetField("DefaultSelectorLabel").SetValueAs<TwEmSelectorLabel*>(tree.selector, nullptr);
    EXPECT_EQ(info.GetField("GlobalLabel").GetValueAs<TwEmSelectorLabel*>(tree.selector), nullptr);

    // Read back from a file, the stored key's reference is what the shown key answers.
    tree.selector->SetDefaultSelectorLabel(tree.label);
    const std::string xml = Xml(tree.folder.get());
    Pelago2XmlDeSerializer reader(nullptr);
    std::unique_ptr<Pelago2Object, TreeDelete> root(reader.LoadFromMemory(xml));
    ASSERT_NE(root, nullptr);
    auto* loaded = FindFirst<TwEmSelector>(root.get());
    ASSERT_NE(loaded, nullptr) << xml;
    TwEmSelectorLabel* reference = info.GetField("GlobalLabel").GetValueAs<TwEmSelectorLabel*>(loaded);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->GetName(), tree.label->GetPath());  // unbound until the project loader relinks it
    loaded->SetDefaultSelectorLabel(nullptr);
    reference->DeleteWithChildren();
}

TEST_F(SelectorMetasTest, EverySelectorAndItsCopyReportTheLabelKind) {
    SelectorTree tree;
    std::unique_ptr<Pelago2Object, TreeDelete> copy(tree.selector->CreateCopy());
    for (Pelago2Object* object : {static_cast<Pelago2Object*>(tree.selector), copy.get()}) {
        EXPECT_EQ(TextOf(object, "SwitchType"), "Label");
    }
}

using Link = std::pair<TypeKey, std::string>;

std::vector<Link> LinksOf(const TypeKey& key) {
    std::vector<Link> links;
    for (const auto* link : OwnClassAttributes<TwAttributes::TwLinkedFieldAttribute>(key)) {
        for (const std::string& field : link->GetReferrerFields()) {
            links.emplace_back(link->GetReferrerClass(), field);
        }
    }
    return links;
}

// Reference fixing after a delete follows these entries.
TEST_F(SelectorMetasTest, LinkedFieldsNameEveryReferringClassAndKey) {
    const std::vector<Link> selector = {
        {TwEmCueSynthTrack::StaticType(), "SelectorLabel"},
        {TwEmCueSynthSelectorActionTrack::StaticType(), "TargetObject"},
        {TwEmCueSynthCue::StaticType(), "StartMarkerSelector"},
    };
    EXPECT_EQ(LinksOf(TwEmSelector::StaticType()), selector);
    const std::vector<Link> label = {
        {TwEmSelector::StaticType(), "GlobalLabel"},
        {TwEmActionSetSelectorLabel::StaticType(), "SelectorLabel"},
        {TwEmActionSetGlobalReferenceLabel::StaticType(), "GlobalLabel"},
        {TwEmCueSynthCue::StaticType(), "DefaultSelectorLabel"},
        {TwEmCueSynthSubSynth::StaticType(), "SelectorLabel"},
        {TwEmCueSynthTrack::StaticType(), "SelectorLabel"},
        {TwEmEventOn::StaticType(), "SelectorLabel"},
    };
    EXPECT_EQ(LinksOf(TwEmSelectorLabel::StaticType()), label);
}

TEST_F(SelectorMetasTest, CreateMenusOfFolderSelectorAndLabel) {
    using TwAttributes::TwCreateAttribute;
    struct Case {
        TypeKey owner;
        std::vector<std::pair<TypeKey, std::string>> entries;
    };
    const Case cases[] = {
        {TwEmSelectorFolder::StaticType(), {{TwEmSelector::StaticType(), "Create Selector"}}},
        {TwEmSelector::StaticType(), {{TwEmSelectorLabel::StaticType(), "Create Selector Label"}}},
        {TwEmSelectorLabel::StaticType(), {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<TypeKey, std::string>> entries;
        for (const auto* entry : OwnClassAttributes<TwCreateAttribute>(c.owner)) {
            entries.emplace_back(entry->GetChildClass(), entry->GetDefaultTextUtf8());
            EXPECT_TRUE(entry->IsEnabledWithCount(100));
        }
        EXPECT_EQ(entries, c.entries) << GetTypeName(c.owner);
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
