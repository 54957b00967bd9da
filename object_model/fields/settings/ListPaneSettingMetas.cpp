#include "object_model/fields/settings/ListPaneSettingMetas.h"

#include "object_model/classes/settings/ListPaneSettings.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmListPaneDisplayItemSettings() {
    using C = TwEmListPaneDisplayItemSettings;
    auto meta = BeginEmClassMeta<C>("TwEmListPaneDisplayItemSettings");
    meta.AddField(Row<&C::GetListPaneType, &C::SetListPaneType>("ListPaneType", kStored));
    meta.AddField(
        Row<&C::GetHierarchicalEnableFlag, &C::SetHierarchicalEnableFlag>("HierarchicalEnableFlag", kStored));
    meta.AddField(Row<&C::GetFilterEnableFlag, &C::SetFilterEnableFlag>("FilterEnableFlag", kStored));
    // A set of ObjectFilters bits, not a single member.
    meta.AddField(Row<&C::GetFilter, &C::SetFilter>("Filter", kStored));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 198, 100, "ListPaneDisplayItemSettings"));
    meta.Register();
}

void RegisterMetaTwEmListPaneDisplayItemSettingsFolder() {
    auto meta =
        BeginEmClassMeta<TwEmListPaneDisplayItemSettingsFolder>("TwEmListPaneDisplayItemSettingsFolder");
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 197, 100, "ListPaneDisplayItemSettingsFolder"));
    meta.Register();
}

void RegisterMetaTwEmListPaneSettings() {
    auto meta = BeginEmClassMeta<TwEmListPaneSettings>("TwEmListPaneSettings");
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 196, 100, "ListPaneSettings"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
