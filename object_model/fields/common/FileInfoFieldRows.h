#pragma once

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Adds the five file-information keys of a class saved as a file of its own, in their usual order,
// without attributes: "VersionInfo", "VersionInfoV3" and "FormatVersion" stored unless they equal the
// default object's; "OldVersionInfo" and "IsEdited" never stored. `omitEditMarkAtDefault` is the one
// switch the classes set differently: the omit-if-default flag of the unstored "IsEdited".
// The accessors reach the object's ITwEmFileInfo part, so the class's overrides apply.
// Main thread, during start-up.
inline void AddFileInfoFields(ClassMetaBuilder& meta, bool omitEditMarkAtDefault = false) {
    using I = ITwEmFileInfo;
    meta.AddField(make_accessor_field<&I::GetVersionInfo, &I::SetVersionInfo>("VersionInfo", true, true, {}));
    meta.AddField(
        make_accessor_field<&I::GetOldVersionInfo, &I::SetOldVersionInfo>("OldVersionInfo", false, {}));
    meta.AddField(
        make_accessor_field<&I::GetVersionInfoV3, &I::SetVersionInfoV3>("VersionInfoV3", true, true, {}));
    meta.AddField(
        make_accessor_field<&I::GetFormatVersion, &I::SetFormatVersion>("FormatVersion", true, true, {}));
    meta.AddField(
        make_accessor_field<&I::GetIsEdited, &I::SetIsEdited>("IsEdited", false, omitEditMarkAtDefault, {}));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
