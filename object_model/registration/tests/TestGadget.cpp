#include "object_model/registration/tests/TestGadget.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/registration/ClassMetaBuilder.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

using TwAttributes::TwAttributeFieldType;
using TwAttributes::TwFieldEditorAttribute;

void RegisterMetaITestTint() {
    auto meta = BeginInterfaceMeta<ITestTint>(MetaContext::ForClass("ITestTint"));
    meta.AddField(make_accessor_field<&ITestTint::GetTint, &ITestTint::SetTint>(
        "Tint", true, true, meta.Attrs().Category(13).Display(9, 80, 130, "Tint", "")));
    meta.Register();
}

void RegisterMetaTestGadgetBase() {
    auto meta = BeginClassMeta<TestGadgetBase>(MetaContext::ForClass("TestGadgetBase"));
    meta.AddField(make_accessor_field<&TestGadgetBase::GetLabel, &TestGadgetBase::SetLabel>(
        "Label", true, true, meta.Attrs().Category(10).Display(1, 120, 1, "Label", "The label")));
    meta.AddField(make_accessor_field<&TestGadgetBase::GetLevel, &TestGadgetBase::SetLevel>(
        "Level", true, true, meta.Attrs().Category(13).Display(2, 60, 25, "Level", "")));
    meta.AddField(make_accessor_field_getter<&TestGadgetBase::GetSummary>(
        "Summary", meta.Attrs().Category(12).Display(3, 100, 3, "Summary", "")));
    // Kept out of the property grid and the list columns by preset 0, in a category without name.
    meta.AddField(make_accessor_field_getter<&TestGadgetBase::GetLabel>(
        "Hidden", meta.Attrs().Category(5).Display(0, 50, 0, "Hidden", "")));
    meta.AddClassAttribute(meta.DisplayText("Gadget base"));
    meta.Register();
}

void RegisterMetaTestGadget() {
    auto meta = BeginClassMeta<TestGadget>(MetaContext::ForClass("TestGadget"));
    meta.AddField(make_accessor_field<&TestGadget::GetCurve, &TestGadget::SetCurve>(
        "Curve", true, true,
        meta.Attrs()
            .Category(31)
            .Display(1, 90, static_cast<int32_t>(TwAttributeFieldType::Enum), "Curve", "")
            .With(
                new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::Enumeration, "", false, true))));
    meta.AddField(make_accessor_field<&TestGadget::GetGain, &TestGadget::SetGain>(
        "Gain", true, meta.Attrs().Category(24).Display(2, 90, 89, "Gain", "")));
    // A repeated key: the first "Gain" row stays.
    meta.AddField(make_accessor_field<&TestGadget::GetGain, &TestGadget::SetGain>(
        "Gain", false, meta.Attrs().Category(99).Display(7, 7, 0, "Second gain", "")));
    // Registered again over the interface's field, read-only and not stored.
    meta.AddField(
        make_accessor_field_getter<&ITestTint::GetTint>("Tint", meta.Attrs().Display(9, 80, 3, "Tint", "")));
    meta.AddBase(TestGadgetBase::StaticType());
    meta.AddBase(ITestTint::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Gadget"));
    meta.AddClassAttribute(
        new TwAttributes::TwObjectDisplayAttribute(7, 100, meta.Context().Tr("Gadget"), ""));
    meta.AddClassAttribute(new TwAttributes::TwDragDropAttribute(12));
    meta.AddClassAttribute(new TwAttributes::TwCategoryDisplayAttribute(31));
    meta.AddClassAttribute(new TwAttributes::TwPreviewUpdateObjectParameChangeProcessingAttribute(128 | 8));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
