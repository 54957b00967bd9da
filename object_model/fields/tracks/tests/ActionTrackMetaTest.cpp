#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/classes/actions/TwEmActionNextDestinationBlock.h"
#include "object_model/classes/actions/TwEmActionStart.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;
using TwAttributes::TwLinkedFieldAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

constexpr const char* kActionTrackName = "Vyrco.VyrTonweave.TwCore.TwEmCueSynthActionTrack";

std::unique_ptr<TwEmCueSynthActionTrack> NewActionTrack() {
    return CreateAs<TwEmCueSynthActionTrack>(kActionTrackName);
}

TEST_F(CueFieldMetaFixture, ActionTrackNeverWritesItsShownOnlyFields) {
    auto track = NewActionTrack();
    const ClassTypeInfo& info = GetClassTypeInfo(track->GetTypeKey());
    // A name condition makes the edited target name the identification text, which is stored; the
    // name itself is not.
    ASSERT_TRUE(
        Pelago2Converter::Convert(track.get(), info.GetField("TargetIdentificationCondition"), "StartsWith"));
    info.GetField("TargetName").SetValueAs<std::string>(track.get(), "Footstep");
    track->SetCueSeetNameOfTargetObject("Sheet");
    const std::string xml = WriteXml(track.get());
    EXPECT_NE(xml.find(" TargetIdentificationText=\"Footstep\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" TargetIdentificationCondition=\"StartsWith\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" CueSeetNameOfTargetObject=\"Sheet\""), std::string::npos) << xml;
    for (const char* key : {"SynthType", "TargetName", "CueSheetName", "CueIdOfTargetObject"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
}

TEST_F(CueFieldMetaFixture, ActionTrackWritesItsTargetAsThePathOfTheTarget) {
    auto track = NewActionTrack();
    TwEmBase target;
    target.SetName("Explosion");
    track->SetTargetObject(&target);
    const std::string xml = WriteXml(track.get());
    EXPECT_NE(xml.find(" TargetObject=\"" + target.GetPath() + "\""), std::string::npos) << xml;
    track->SetTargetObject(nullptr);
    EXPECT_FALSE(WritesKey(WriteXml(track.get()), "TargetObject"));
}

TEST_F(CueFieldMetaFixture, ActionTrackSequenceTypeIsFixedAndShownNowhere) {
    auto track = NewActionTrack();
    const Reflection::Field& field = GetClassTypeInfo(track->GetTypeKey()).GetField("SynthType");
    EXPECT_FALSE(field.HasSetter());
    EXPECT_EQ(field.GetValueAs<TwEmCueSynth::SynthType>(track.get()), TwEmCueSynth::SynthType::ActionTrack);
    EXPECT_THROW(field.SetValueAs(track.get(), TwEmCueSynth::SynthType::SynthRandom), const char*);
    auto* display =
        static_cast<TwFieldDisplayAttribute*>(field.GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetPreset(), 0);
    // The cue synth's own row stays writable for other classes.
    EXPECT_TRUE(GetClassTypeInfo(TwEmCueSynth::StaticType()).GetField("SynthType").HasSetter());
}

TEST_F(CueFieldMetaFixture, ActionTrackOwnRowsHideTheCueSynthRowsOfTheSameKey) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCueSynthActionTrack::StaticType());
    EXPECT_EQ(info.GetOwn().GetFields().size(), 14u);
    const Reflection::Field& scope = info.GetField("ScopeType");
    ASSERT_EQ(scope.GetAttributes().size(), 2u);
    EXPECT_EQ(static_cast<TwAttributes::TwCategoryDisplayAttribute*>(scope.GetAttributes()[0])->GetCategory(),
              37);
    // Cue-synth fields of bases this class does not list still arrive through the cue synth's own map.
    EXPECT_TRUE(info.HasField("IsExpandSubTrack"));
    EXPECT_TRUE(info.HasField("CategoryObjects"));

    const Reflection::Field& target = info.GetField("TargetObject");
    EXPECT_TRUE(target.IsPersistent());
    EXPECT_FALSE(target.IsOmitIfDefault());
    ASSERT_EQ(target.GetAttributes().size(), 1u);
    auto* editor =
        static_cast<TwFieldEditorAttribute*>(target.GetAttribute(TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetEditType(), TwFieldEditorAttribute::EditType::ObjectReference);
    EXPECT_TRUE(editor->IsMultiEdit());

    const std::vector<TypeKey> bases = {TwEmCueSynthActionTrackBase::StaticType(),
                                        TwEmCueSynth::StaticType(),
                                        TwEmVoiceParam::StaticType(),
                                        TwEmBase::StaticType(),
                                        ITwEmBusMapReferenceObject::StaticType(),
                                        ITwEmTom::StaticType(),
                                        ITwEmColor::StaticType(),
                                        ITwEmOmitable::StaticType(),
                                        ITwEmLinkObjectState::StaticType()};
    ASSERT_EQ(info.GetBases().size(), bases.size());
    for (std::size_t i = 0; i < bases.size(); ++i) {
        EXPECT_EQ(info.GetBases()[i]->GetTypeKey(), bases[i]) << i;
    }
}

TEST_F(CueFieldMetaFixture, ActionTrackMenuOffersTheEightActionKindsInOrder) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCueSynthActionTrack::StaticType());
    const std::vector<Attribute*> entries =
        info.GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
    ASSERT_EQ(entries.size(), 8u);
    auto* first = static_cast<TwCreateAttribute*>(entries.front());
    auto* last = static_cast<TwCreateAttribute*>(entries.back());
    EXPECT_EQ(first->GetDefaultTextUtf8(), "Create Start Action");
    EXPECT_EQ(first->GetChildClass(), TwEmActionStart::StaticType());
    EXPECT_EQ(last->GetDefaultTextUtf8(), "Create Set Destination Block Action");
    EXPECT_EQ(last->GetChildClass(), TwEmActionNextDestinationBlock::StaticType());

    auto* link = static_cast<TwLinkedFieldAttribute*>(
        info.GetClassAttribute(TwLinkedFieldAttribute::StaticTypeKey(), false));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLinkKind(), 32);
    EXPECT_EQ(link->GetReferrerClass(), TwEmTrackTransitionPattern::StaticType());
    EXPECT_EQ(link->GetReferrerFields(), (std::vector<std::string>{"SourceTrack", "DestinationTrack"}));
}

TEST_F(CueFieldMetaFixture, TargetObjectTypeNoneHasNoDisplayText) {
    const EnumTypeInfo& types =
        EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwEmCueSynthActionTrack::TargetObjectType>());
    EXPECT_EQ(types.GetValues(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(types.GetValueAttributes(0).empty());
    auto* category = static_cast<LocalizeTextAttribute*>(
        types.GetValueAttribute(3, LocalizeTextAttribute::StaticTypeKey()));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->GetDefaultTextUtf8(), "Category");
    EXPECT_EQ(types.GetName(0), "None");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
