#include "object_model/classes/actions/TwEmActionNextDestinationBlock.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmActionNextDestinationBlock() {
    using C = TwEmActionNextDestinationBlock;
    // Its texts have always lived in the catalogs' plain "QObject" context.
    auto meta = BeginEmClassMetaPlainContext<C>();
    meta.AddField(make_accessor_field<&C::GetTargetBlock, &C::SetTargetBlock>(
        "TargetBlock", true, false,
        meta.Attrs().Category(37).Display(140, 120, 138, "Destination Block", "Destination Block")));
    meta.AddField(make_accessor_field<&C::GetBlockIndex, &C::SetBlockIndex>("BlockIndex", true, false, {}));
    AddBases(meta, {TwEmActionBase::StaticType(), TwEmBase::StaticType(), ITwEmColor::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("Next Destination Block Action"));
    meta.AddClassAttribute(new TwAttributes::TwObjectDisplayAttribute(
        134, 100, meta.Context().Tr("Destination Block"), meta.Context().Tr("")));
    meta.AddClassAttribute(new TwAttributes::TwDragDropAttribute(17));
    AddClassCategories(meta, {37});
    meta.Register();
}

void RegisterMetaTwEmActionSetSelectorLabel() {
    using C = TwEmActionSetSelectorLabel;
    auto meta = BeginEmClassMeta<C>("TwEmActionSetSelectorLabel");
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetObjectColor>("ObjectColor"));
    // Written whenever a label is set, whatever the default object holds.
    meta.AddField(make_accessor_field<&C::GetSelectorLabel, &C::SetSelectorLabel>(
        "SelectorLabel", true,
        meta.Attrs().Category(38).Display(100, 70, 125, "Selector Label",
                                          "SelectorLabel set up by Action.")));
    AddBases(meta, {TwEmActionBase::StaticType(), TwEmBase::StaticType(), ITwEmColor::StaticType()});
    AddShownClassAttributes(meta, "Set Selector Label", 127, "Set Selector Label", 17);
    AddClassCategories(meta, {38});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
