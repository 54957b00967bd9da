#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/categories/TwEmCategoryGroup.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace TwAttributes;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

void RegisterCueSideMetas() {
    RegisterDescribedFieldMetas();
    RegisterActionTrackBaseMetas();
    RegisterCueFieldMetas();
    RegisterBusMapAndCategoryContainerMetas();
}

using CueSideTextContextsTest = RegistryFixture<&RegisterCueSideMetas, &MakeContextMarkingTranslator>;

bool InContext(const std::string& text, const std::string& className) {
    return text.rfind("Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta" + className + "|", 0) == 0;
}

// Every non-empty text of a class (class caption, object display, create entries, field captions and
// tool tips) is looked up in that class's own context; a text in another class's context shows
// untranslated, or with another class's translation.
TEST_F(CueSideTextContextsTest, EveryTextIsTranslatedInItsClassContext) {
    struct Row {
        const char* className;
        TypeKey key;
        bool fixedCaption;  // the class caption reads the same in every language
    };
    const Row rows[] = {
        {"TwEmBusMapOld", TwEmBusMapOld::StaticType(), false},
        {"TwEmBusMapRootFolder", TwEmBusMapRootFolder::StaticType(), false},
        {"TwEmCategory", TwEmCategory::StaticType(), false},
        {"TwEmCategoryFolder", TwEmCategoryFolder::StaticType(), false},
        {"TwEmCategoryGroup", TwEmCategoryGroup::StaticType(), false},
        {"TwEmCueFolder", TwEmCueFolder::StaticType(), false},
        {"TwEmCueFolderPrivate", TwEmCueFolderPrivate::StaticType(), false},
        {"TwEmCueSheet", TwEmCueSheet::StaticType(), false},
        {"TwEmCueSheetFolder", TwEmCueSheetFolder::StaticType(), false},
        {"TwEmCueSheetSubFolder", TwEmCueSheetSubFolder::StaticType(), true},
        {"TwEmCueSynth", TwEmCueSynth::StaticType(), false},
        {"TwEmCueSynthActionTrackBase", TwEmCueSynthActionTrackBase::StaticType(), false},
        {"TwEmCueSynthActionTrack", TwEmCueSynthActionTrack::StaticType(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        std::vector<std::string> texts;
        const ClassTypeInfo& info = GetClassTypeInfo(row.key);
        for (const Attribute* attribute : info.GetClassAttributes(false)) {
            const TypeKey& kind = attribute->GetTypeKey();
            if (kind == LocalizeTextAttribute::StaticTypeKey()) {
                const std::string caption =
                    static_cast<const LocalizeTextAttribute*>(attribute)->GetDefaultTextUtf8();
                EXPECT_EQ(InContext(caption, row.className), !row.fixedCaption) << caption;
            } else if (kind == TwCreateAttribute::StaticTypeKey()) {
                texts.push_back(static_cast<const TwCreateAttribute*>(attribute)->GetDefaultTextUtf8());
            } else if (kind == TwObjectDisplayAttribute::StaticTypeKey()) {
                texts.push_back(
                    static_cast<const TwObjectDisplayAttribute*>(attribute)->GetDisplayName().toStdString());
            }
        }
        for (const std::string& key : info.GetOwn().GetFieldNames()) {
            const auto* display = static_cast<const TwFieldDisplayAttribute*>(
                info.GetOwn().FindOwnField(key)->GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
            if (display != nullptr) {
                texts.push_back(display->GetDisplayName().toStdString());
                texts.push_back(display->GetToolTip().toStdString());
            }
        }
        for (const std::string& text : texts) {
            if (!text.empty()) {
                EXPECT_TRUE(InContext(text, row.className)) << text;
            }
        }
    }
}

TEST_F(CueSideTextContextsTest, EnumerationTextsAreTranslatedInTheDeclaringClassContext) {
    struct Row {
        const char* className;
        TypeKey key;
        bool fixed;
    };
    const Row rows[] = {
        {"TwEmCueSynth", TypeKeyOf<TwEmCueSynth::SynthType>(), false},
        {"TwEmCueSynth", TypeKeyOf<TwEmCueSynth::PlaybackMode>(), true},
        {"TwEmCueSynth", TypeKeyOf<TwEmCueSynth::PriorityType>(), false},
        {"TwEmCueSynth", TypeKeyOf<TwEmCueSynth::VoiceBehaviorMode>(), false},
        {"TwEmCueSynth", TypeKeyOf<TwEmCueSynth::TrackType>(), false},
        {"TwEmCueSheet", TypeKeyOf<TwEmCueSheet::PriorityType>(), false},
        {"TwEmCueSheet", TypeKeyOf<TwEmCueSheet::InGamePreviewMaxSizeReservationType>(), false},
        {"TwEmCueSynthActionTrack", TypeKeyOf<TwEmCueSynthActionTrack::TargetObjectType>(), false},
    };
    for (const Row& row : rows) {
        const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(row.key);
        for (int32_t value : info.GetValues()) {
            const auto* text = static_cast<const LocalizeTextAttribute*>(
                info.GetValueAttribute(value, LocalizeTextAttribute::StaticTypeKey()));
            if (text != nullptr) {
                EXPECT_EQ(InContext(text->GetDefaultTextUtf8(), row.className), !row.fixed)
                    << info.GetName(value) << ": " << text->GetDefaultTextUtf8();
            }
        }
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
