#include <gtest/gtest.h>

#include "object_framework/reflection/Field.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/fields/cues/SelectorLabelReferenceType.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {
namespace {

TEST(SelectorLabelReferenceType, MarksAReferenceToTheLabelClass) {
    const TypeKey& key = SelectorLabelReferenceTypeKey();
    EXPECT_EQ(&key, &SelectorLabelReferenceTypeKey());
    EXPECT_EQ(&key, &TypeKeyOf<TwEmSelectorLabel*>());
    EXPECT_FALSE(key.IsClass());
    EXPECT_TRUE(key.IsPointer());
    EXPECT_FALSE(key.IsEnum());
    EXPECT_EQ(key.GetRawType(), typeid(TwEmSelectorLabel));
    EXPECT_EQ(TypeKey::Decay(key), TypeKeyOf<TwEmSelectorLabel>());
    EXPECT_EQ(Pelago2Converter::Classify(key), Pelago2Converter::ValueKind::Reference);
}

TEST(SelectorLabelReferenceType, IsTheTypeOfTheSelectorLabelFields) {
    const Reflection::Field field =
        Reflection::make_accessor_field<&TwEmVoiceParam::GetSelectorLabel, &TwEmVoiceParam::SetSelectorLabel>(
            "SelectorLabel", true, true, {});
    EXPECT_EQ(field.GetType(), SelectorLabelReferenceTypeKey());
    TwEmCueSynth synth;
    TwEmSelectorLabel label;
    field.SetValueAs<TwEmSelectorLabel*>(&synth, &label);
    EXPECT_EQ(synth.GetSelectorLabel(), &label);
    EXPECT_EQ(field.GetValueAs<TwEmSelectorLabel*>(&synth), &label);
    EXPECT_THROW(field.GetValueAs<TwEmBase*>(&synth), const char*);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
