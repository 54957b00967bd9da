#include "object_model/fields/generators/OscillatorMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/classes/generators/TwEmOscillator.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmOscillator() {
    using C = TwEmOscillator;
    using P = TwAttributes::TwAttributeFieldType;
    auto meta = BeginEmClassMeta<C>("TwEmOscillator");
    // Hidden from the property view, yet written for every oscillator.
    meta.AddField(make_accessor_field<&C::GetEnabled, &C::SetEnabled>("Enabled", true, {}));
    meta.AddField(make_accessor_field<&C::GetWave, &C::SetWave>(
        "Wave", true, true,
        meta.Attrs().Display(100, 80, static_cast<int32_t>(P::Enum), "Wave", "Base Wave")));
    meta.AddField(make_accessor_field<&C::GetFrequency, &C::SetFrequency>(
        "Frequency", true, true,
        meta.Attrs().Display(100, 80, static_cast<int32_t>(P::Rate_0_24000), "Frequency", "")));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
