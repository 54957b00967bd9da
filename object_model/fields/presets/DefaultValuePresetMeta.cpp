#include "object_model/fields/presets/DefaultValuePresetMeta.h"

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmDefaultValuePreset() {
    using I = ITwEmFileInfo;
    auto meta = BeginEmClassMeta<TwEmDefaultValuePreset>("TwEmDefaultValuePreset");
    meta.AddField(Row<&I::GetVersionInfo, &I::SetVersionInfo>("VersionInfo", kStored));
    meta.AddField(Row<&I::GetOldVersionInfo, &I::SetOldVersionInfo>("OldVersionInfo", kUnstored));
    meta.AddField(Row<&I::GetVersionInfoV3, &I::SetVersionInfoV3>("VersionInfoV3", kStored));
    meta.AddField(Row<&I::GetFormatVersion, &I::SetFormatVersion>("FormatVersion", kStored));
    // Never stored; the omit flag only differs from the interface's own entry.
    meta.AddField(Row<&I::GetIsEdited, &I::SetIsEdited>("IsEdited", kUnstoredOmitAtDefault));
    AddBases(meta, {TwEmBasePreset::StaticType(), TwEmBase::StaticType(), I::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("Default Value Settings"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
