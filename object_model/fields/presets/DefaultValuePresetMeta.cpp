#include "object_model/fields/presets/DefaultValuePresetMeta.h"

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmDefaultValuePreset() {
    using I = ITwEmFileInfo;
    auto meta = BeginEmClassMeta<TwEmDefaultValuePreset>("TwEmDefaultValuePreset");
    meta.AddField(make_accessor_field<&I::GetVersionInfo, &I::SetVersionInfo>("VersionInfo", true, true, {}));
    meta.AddField(make_accessor_field<&I::GetOldVersionInfo, &I::SetOldVersionInfo>("OldVersionInfo", false,
                                                                                    false, {}));
    meta.AddField(
        make_accessor_field<&I::GetVersionInfoV3, &I::SetVersionInfoV3>("VersionInfoV3", true, true, {}));
    meta.AddField(
        make_accessor_field<&I::GetFormatVersion, &I::SetFormatVersion>("FormatVersion", true, true, {}));
    // Never stored; the omit flag only differs from the interface's own entry.
    meta.AddField(make_accessor_field<&I::GetIsEdited, &I::SetIsEdited>("IsEdited", false, true, {}));
    AddBases(meta, {TwEmBasePreset::StaticType(), TwEmBase::StaticType(), I::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("Default Value Settings"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
