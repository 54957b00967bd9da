#include "object_model/classes/actions/TwEmActionNextDestinationBlock.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/fields/actions/ActionMetaRows.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmActionNextDestinationBlock() {
    using C = TwEmActionNextDestinationBlock;
    // Its texts have always lived in the catalogs' plain "QObject" context.
    auto meta = BeginEmClassMetaPlainContext<C>();
    meta.AddField(Stored<&C::GetTargetBlock, &C::SetTargetBlock>(
        meta, "TargetBlock",
        {InspectorCategory::Action, 140, 120, Preset::TwEmBlock, "Destination Block", "Destination Block"},
        kStoredAlways));
    meta.AddField(Row<&C::GetBlockIndex, &C::SetBlockIndex>("BlockIndex", kStoredAlways));
    AddActionBases(meta);
    AddShownClassAttributes(meta, "Next Destination Block Action", 134, "Destination Block", 17);
    AddClassCategories(meta, {InspectorCategory::Action});
    meta.Register();
}

void RegisterMetaTwEmActionSetSelectorLabel() {
    using C = TwEmActionSetSelectorLabel;
    RegisterLabelAction<C, &C::GetSelectorLabel, &C::SetSelectorLabel>(
        {.className = "TwEmActionSetSelectorLabel",
         .key = "SelectorLabel",
         .labelName = "Selector Label",
         .toolTip = "SelectorLabel set up by Action.",
         .category = InspectorCategory::SelectorLabel,
         .caption = "Set Selector Label",
         .order = 127,
         .dragDrop = 17},
        {});
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
