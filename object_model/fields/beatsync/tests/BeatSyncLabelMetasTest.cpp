#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/fields/targets/tests/TargetFieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace TwAttributes;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using BeatSyncLabelMetasTest = TargetFieldMetaFixture;

TEST_F(BeatSyncLabelMetasTest, LabelNamesItsReferrersAndRebuildsThePreviewOnAnyChange) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBeatSyncLabel::StaticType());
    EXPECT_EQ(info.GetOwn().GetFieldCount(), 0u);
    EXPECT_EQ(info.GetOwn().GetBases(), std::vector<TypeKey>{TwEmBase::StaticType()});
    EXPECT_TRUE(info.HasField("Comment"));
    const std::vector<Attribute*>& attributes = info.GetOwn().GetAttributes();
    ASSERT_EQ(attributes.size(), 9u);
    EXPECT_EQ(static_cast<const LocalizeTextAttribute*>(attributes[0])->GetDefaultTextUtf8(),
              "BeatSyncLabel");
    EXPECT_EQ(static_cast<const TwObjectDisplayAttribute*>(attributes[1])->GetOrder(), 158);
    EXPECT_EQ(static_cast<const TwDragDropAttribute*>(attributes[2])->GetKind(), 64);

    const struct {
        TypeKey referrer;
        std::vector<std::string> fields;
        int32_t mode;
    } links[] = {{TwEmBeatSync::StaticType(), {}, 2},
                 {TwEmCueSynthActionTrack::StaticType(), {"TargetBeatSyncLabel"}, 3}};
    for (std::size_t i = 0; i < std::size(links); ++i) {
        ASSERT_EQ(attributes[3 + i]->GetTypeKey(), TwLinkedFieldAttribute::StaticTypeKey());
        const auto* link = static_cast<const TwLinkedFieldAttribute*>(attributes[3 + i]);
        EXPECT_EQ(link->GetLinkKind(), 2);
        EXPECT_EQ(link->GetReferrerClass(), links[i].referrer);
        EXPECT_EQ(link->GetReferrerFields(), links[i].fields);
        EXPECT_EQ(link->GetMode(), links[i].mode);
        EXPECT_EQ(link->GetSecondFlag(), 0);
    }
    for (const TypeKey& kind : {TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(),
                                TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey(),
                                TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey(),
                                TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey()}) {
        const auto* preview =
            static_cast<const TwPreviewUpdateAttribute*>(info.GetClassAttribute(kind, false));
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetMode(), 1);
    }
}

TEST_F(BeatSyncLabelMetasTest, FolderOffersExactlyOneLabelEntry) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBeatSyncLabelFolder::StaticType());
    EXPECT_EQ(info.GetOwn().GetFieldCount(), 0u);
    EXPECT_EQ(info.GetOwn().GetBases(),
              (std::vector<TypeKey>{TwEmBaseFolder::StaticType(), TwEmBase::StaticType()}));
    const std::vector<Attribute*>& attributes = info.GetOwn().GetAttributes();
    ASSERT_EQ(attributes.size(), 5u);
    const auto* display = static_cast<const TwObjectDisplayAttribute*>(attributes[1]);
    EXPECT_EQ(display->GetOrder(), 158);
    EXPECT_EQ(display->GetDisplayName().toStdString(), "BeatSyncLabel");
    EXPECT_EQ(static_cast<const TwDragDropAttribute*>(attributes[2])->GetKind(), 65);
    EXPECT_EQ(static_cast<const TwListDisplayAttribute*>(attributes[3])->GetClasses(),
              std::vector<TypeKey>{TwEmBeatSyncLabel::StaticType()});
    const std::vector<Attribute*> entries =
        info.GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
    ASSERT_EQ(entries.size(), 1u);
    const auto* entry = static_cast<const TwCreateAttribute*>(entries[0]);
    EXPECT_EQ(entry->GetChildClass(), TwEmBeatSyncLabel::StaticType());
    EXPECT_EQ(entry->GetDefaultTextUtf8(), "Create BeatSyncLabel");
    EXPECT_TRUE(entry->IsOfferedFor(1));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
