#include "object_model/classes/actions/TwEmActionNextDestinationBlock.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/fields/actions/ActionMetaRows.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmActionNextDestinationBlock() {
    using C = TwEmActionNextDestinationBlock;
    // Its texts have always lived in the catalogs' plain "QObject" context.
    auto meta = BeginEmClassMetaPlainContext<C>();
    meta.AddField(make_accessor_field<&C::GetTargetBlock, &C::SetTargetBlock>(
        "TargetBlock", true, false,
        meta.Attrs().Category(37).Display(140, 120, 138, "Destination Block", "Destination Block")));
    meta.AddField(make_accessor_field<&C::GetBlockIndex, &C::SetBlockIndex>("BlockIndex", true, false, {}));
    AddActionBases(meta);
    AddShownClassAttributes(meta, "Next Destination Block Action", 134, "Destination Block", 17);
    AddClassCategories(meta, {37});
    meta.Register();
}

void RegisterMetaTwEmActionSetSelectorLabel() {
    using C = TwEmActionSetSelectorLabel;
    RegisterLabelAction<C, &C::GetSelectorLabel, &C::SetSelectorLabel>(
        {.className = "TwEmActionSetSelectorLabel",
         .key = "SelectorLabel",
         .labelName = "Selector Label",
         .toolTip = "SelectorLabel set up by Action.",
         .category = 38,
         .caption = "Set Selector Label",
         .order = 127,
         .dragDrop = 17},
        {});
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
