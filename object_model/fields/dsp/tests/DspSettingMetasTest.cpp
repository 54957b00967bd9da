#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/actions/TwEmActionApplyMixerSnapshot.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace TwAttributes;
using LocalizeText = Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

std::string Name(const TypeKey& key) {
    return key.GetDebugName();
}

// One line per class attribute, in record order, with every value the views and the editing code read.
std::string Describe(const Attribute* attribute) {
    const TypeKey& kind = attribute->GetTypeKey();
    if (kind == TwCreateAttribute::StaticTypeKey()) {
        const auto* create = static_cast<const TwCreateAttribute*>(attribute);
        return "create " + Name(create->GetChildClass()) + " '" + create->GetDefaultTextUtf8() + "' " +
               std::to_string(create->GetComponentMask()) + (create->IsEnabled() ? " enabled" : "") +
               (create->IsVisible() ? " visible" : "");
    }
    if (kind == TwLinkedFieldAttribute::StaticTypeKey()) {
        const auto* link = static_cast<const TwLinkedFieldAttribute*>(attribute);
        std::string fields;
        for (const std::string& field : link->GetReferrerFields()) {
            fields += field + ";";
        }
        return "link " + std::to_string(link->GetLinkKind()) + " " + Name(link->GetReferrerClass()) +
               (link->GetFlag() ? " derived " : " exact ") + fields + " " + std::to_string(link->GetMode()) +
               " " + std::to_string(link->GetSecondFlag());
    }
    if (kind == TwDragDropAttribute::StaticTypeKey()) {
        return "drag " + std::to_string(static_cast<const TwDragDropAttribute*>(attribute)->GetKind());
    }
    if (kind == TwListDisplayAttribute::StaticTypeKey()) {
        std::string classes;
        for (const TypeKey& key : static_cast<const TwListDisplayAttribute*>(attribute)->GetClasses()) {
            classes += Name(key) + ";";
        }
        return "list " + classes;
    }
    const std::pair<const TypeKey&, const char*> previews[] = {
        {TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(), "preview create "},
        {TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey(), "preview delete "},
        {TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey(), "preview move "},
        {TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey(), "preview change "},
    };
    for (const auto& [key, text] : previews) {
        if (kind == key) {
            return text + std::to_string(static_cast<const TwPreviewUpdateAttribute*>(attribute)->GetMode());
        }
    }
    if (kind == LocalizeText::StaticTypeKey()) {
        return "text " + static_cast<const LocalizeText*>(attribute)->GetDefaultTextUtf8();
    }
    return "other " + Name(kind);
}

std::vector<std::string> DescribeRecord(const TypeKey& type) {
    std::vector<std::string> lines;
    for (const Attribute* attribute : GetClassTypeInfo(type).GetOwn().GetAttributes()) {
        lines.push_back(Describe(attribute));
    }
    return lines;
}

TEST_F(FullMetaFixture, DspSettingOffersItsChildrenAndNamesEveryReferringField) {
    const std::string setting = Name(TwEmDspSetting::StaticType());
    const std::vector<std::string> expected = {
        "drag 3",
        "list " + setting + ";",
        "create " + Name(TwEmDspSettingSnapshot::StaticType()) + " 'Create Snapshot' 2 enabled visible",
        "create " + Name(TwEmDspBus::StaticType()) + " 'Create DSP Bus' 64 enabled visible",
        "create " + Name(TwEmMixerTrisk::StaticType()) + " 'Create Mixer TRISK' 2 enabled visible",
        "link 1 " + Name(TwEmGlobalFolder::StaticType()) + " exact DefaultMixer; 1 0",
        "link 1 " + Name(TwEmTargetConfigBase::StaticType()) + " derived DefaultMixer; 1 0",
        "link 1 " + Name(TwEmOutputPort::StaticType()) + " exact DefaultMixer; 1 0",
        "link 4 " + Name(TwEmUserSettings::StaticType()) + " exact CurrentDspSetting; 4 0",
        "link 2 " + Name(TwEmCueSynthMixerActionTrack::StaticType()) + " exact TargetObject; 3 0",
        "preview create 1",
        "preview delete 1",
        "preview move 1",
        "preview change 1",
    };
    EXPECT_EQ(DescribeRecord(TwEmDspSetting::StaticType()), expected);
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmDspSetting::StaticType());
    EXPECT_TRUE(info.GetOwn().GetFields().empty());
    EXPECT_EQ(info.GetOwn().GetBases(), std::vector<TypeKey>{TwEmBase::StaticType()});
    // The base's fields stay reachable, its comment first among them.
    EXPECT_TRUE(info.GetField("Comment").IsPersistent());
}

TEST_F(FullMetaFixture, DspSettingFolderIsShownAsMixerFolderAndCreatesMixers) {
    const std::vector<std::string> expected = {
        "text MixerFolder",
        "drag 2",
        "create " + Name(TwEmDspSetting::StaticType()) + " 'Create Mixer' 1 enabled visible",
    };
    EXPECT_EQ(DescribeRecord(TwEmDspSettingFolder::StaticType()), expected);
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmDspSettingFolder::StaticType());
    EXPECT_TRUE(info.GetOwn().GetFields().empty());
    EXPECT_EQ(info.GetOwn().GetBases(),
              (std::vector<TypeKey>{TwEmBaseFolder::StaticType(), TwEmBase::StaticType()}));
}

TEST_F(FullMetaFixture, SnapshotOffersBusesAndNamesEveryReferringField) {
    const std::vector<std::string> expected = {
        "drag 52",
        "list " + Name(TwEmDspSettingSnapshot::StaticType()) + ";",
        "create " + Name(TwEmDspBus::StaticType()) + " 'Create DSP Bus' 64 enabled visible",
        "link 4 " + Name(TwEmUserSettings::StaticType()) + " exact CurrentDspSettingSnapshot; 3 0",
        "link 1 " + Name(TwEmDspBus::StaticType()) + " derived AppliedSnapshot; 3 0",
        "link 2 " + Name(TwEmActionApplyMixerSnapshot::StaticType()) + " exact Snapshot; 2 0",
        "preview create 1",
        "preview delete 512",
        "preview move 1",
        "preview change 1",
    };
    EXPECT_EQ(DescribeRecord(TwEmDspSettingSnapshot::StaticType()), expected);
    const ExpectedField rows[] = {
        {"ObjectColor", true, true, true},
        {"CanEditColor", false, false, false},
    };
    ExpectOwnFields(TwEmDspSettingSnapshot::StaticType(), rows);
    EXPECT_EQ(GetClassTypeInfo(TwEmDspSettingSnapshot::StaticType()).GetOwn().GetBases(),
              (std::vector<TypeKey>{ITwEmColor::StaticType(), TwEmBase::StaticType()}));
}

TEST_F(FullMetaFixture, SnapshotWritesItsColourOnlyOnceChangedAndReadsItBack) {
    ObjectPtr snapshot(Pelago2ObjectFactory::Create(TwEmDspSettingSnapshot::StaticTypeName()));
    ASSERT_NE(snapshot, nullptr);
    const Reflection::Field& color = GetClassTypeInfo(snapshot->GetTypeKey()).GetField("ObjectColor");
    const std::string fresh = Pelago2Converter::ToString(snapshot.get(), color);
    std::string xml = WriteXml(snapshot.get());
    EXPECT_FALSE(WritesKey(xml, "ObjectColor")) << xml;
    EXPECT_FALSE(WritesKey(xml, "CanEditColor")) << xml;

    ASSERT_TRUE(Pelago2Converter::Convert(snapshot.get(), color, "200, 10, 20"));
    const std::string changed = Pelago2Converter::ToString(snapshot.get(), color);
    ASSERT_NE(changed, fresh);
    xml = WriteXml(snapshot.get());
    EXPECT_TRUE(WritesKey(xml, "ObjectColor")) << xml;
    EXPECT_FALSE(WritesKey(xml, "CanEditColor")) << xml;

    Pelago2XmlDeSerializer reader(nullptr);
    ObjectPtr root(reader.LoadFromMemory(xml));
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetFirstChild(), nullptr);
    Pelago2Object* copy = root->GetFirstChild()->GetFirstChild();
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetTypeKey(), TwEmDspSettingSnapshot::StaticType());
    EXPECT_EQ(Pelago2Converter::ToString(copy, color), changed);
    // The colour stays editable whatever the file says: the flag is the snapshot's own.
    const Reflection::Field& canEdit = GetClassTypeInfo(copy->GetTypeKey()).GetField("CanEditColor");
    EXPECT_EQ(Pelago2Converter::ToString(copy, canEdit), Pelago2Converter::ToString(snapshot.get(), canEdit));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
