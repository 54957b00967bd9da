#include "object_model/fields/switches/SwitchVariableMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmSwitchVariable() {
    using C = TwEmSwitchVariable;
    using P = TwAttributes::TwAttributeFieldType;
    constexpr int32_t kIdCategory = 20;
    auto meta = BeginEmClassMeta<C>("TwEmSwitchVariable");
    meta.AddField(make_accessor_field_getter<&C::GetSwitchType>("SwitchType"));
    // The editor's 0 - 65535 is only what the view offers; the setter keeps any int.
    meta.AddField(make_accessor_field<&C::GetVariableId, &C::SetVariableId>(
        "VariableId", true, true,
        meta.Attrs()
            .Category(kIdCategory)
            .Display(101, 64, static_cast<int32_t>(P::UInt_16bit), "Variable ID", "Variable ID (0 - 65535)")
            .With(new TwAttributes::TwFieldEditorAttribute("{0}", false, 65535, 0, 1, 0, false))));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Switch Variable"));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthCue::StaticType(), false, {"SwitchVariable"}, 3, 2));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthSubSynth::StaticType(), false, {"SwitchVariable"}, 3, 2));
    meta.AddClassAttribute(ClassAttr::Category(kIdCategory));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
