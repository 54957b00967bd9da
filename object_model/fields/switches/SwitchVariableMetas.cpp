#include "object_model/fields/switches/SwitchVariableMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmSwitchVariable() {
    using C = TwEmSwitchVariable;
    auto meta = BeginEmClassMeta<C>("TwEmSwitchVariable");
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetSwitchType>("SwitchType"));
    // The editor's 0 - 65535 is only what the view offers; the setter keeps any int.
    meta.AddField(Row<&C::GetVariableId, &C::SetVariableId>(
        "VariableId", kStored,
        meta.Attrs()
            .Category(InspectorCategory::ID)
            .Display(101, 64, Preset::UInt_16bit, "Variable ID", "Variable ID (0 - 65535)")
            .With(new TwAttributes::TwFieldEditorAttribute("{0}", false, 65535, 0, 1, 0, false))));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Switch Variable"));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthCue::StaticType(), false, {"SwitchVariable"}, 3, 2));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthSubSynth::StaticType(), false, {"SwitchVariable"}, 3, 2));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::ID));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
