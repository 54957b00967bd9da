#include "object_model/fields/settings/ListPaneSettingMetas.h"

#include "object_model/classes/settings/ListPaneSettings.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmListPaneDisplayItemSettings() {
    using C = TwEmListPaneDisplayItemSettings;
    auto meta = BeginEmClassMeta<C>("TwEmListPaneDisplayItemSettings");
    meta.AddField(
        make_accessor_field<&C::GetListPaneType, &C::SetListPaneType>("ListPaneType", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetHierarchicalEnableFlag, &C::SetHierarchicalEnableFlag>(
        "HierarchicalEnableFlag", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetFilterEnableFlag, &C::SetFilterEnableFlag>("FilterEnableFlag",
                                                                                        true, true, {}));
    // A set of ObjectFilters bits, not a single member.
    meta.AddField(make_accessor_field<&C::GetFilter, &C::SetFilter>("Filter", true, true, {}));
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
