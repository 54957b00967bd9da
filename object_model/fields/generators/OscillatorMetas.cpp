#include "object_model/fields/generators/OscillatorMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/classes/generators/TwEmOscillator.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmOscillator() {
    using C = TwEmOscillator;
    auto meta = BeginEmClassMeta<C>("TwEmOscillator");
    // Hidden from the property view, yet written for every oscillator.
    meta.AddField(Row<&C::GetEnabled, &C::SetEnabled>("Enabled", kStoredAlways));
    meta.AddField(
        Stored<&C::GetWave, &C::SetWave>(meta, "Wave", {100, 80, Preset::Enum, "Wave", "Base Wave"}));
    meta.AddField(Stored<&C::GetFrequency, &C::SetFrequency>(
        meta, "Frequency", {100, 80, Preset::Rate_0_24000, "Frequency", ""}));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
