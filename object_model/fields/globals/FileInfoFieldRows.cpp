#include "object_model/fields/globals/FileInfoFieldRows.h"

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmVersionControl.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void AddFileVersionFields(ClassMetaBuilder& meta) {
    using I = ITwEmFileInfo;
    meta.AddField(make_accessor_field<&I::GetVersionInfo, &I::SetVersionInfo>("VersionInfo", true, true, {}));
    meta.AddField(
        make_accessor_field<&I::GetOldVersionInfo, &I::SetOldVersionInfo>("OldVersionInfo", false, {}));
    meta.AddField(
        make_accessor_field<&I::GetVersionInfoV3, &I::SetVersionInfoV3>("VersionInfoV3", true, true, {}));
    meta.AddField(
        make_accessor_field<&I::GetFormatVersion, &I::SetFormatVersion>("FormatVersion", true, true, {}));
}

void AddEditedFlagField(ClassMetaBuilder& meta) {
    using I = ITwEmFileInfo;
    meta.AddField(make_accessor_field<&I::GetIsEdited, &I::SetIsEdited>("IsEdited", false, {}));
}

void AddVersionControlPathField(ClassMetaBuilder& meta) {
    meta.AddField(make_accessor_field_getter<&ITwEmVersionControl::GetFileManagedByVersionControl>(
        "FileManagedByVersionControl"));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
