#pragma once

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Rows of the file-information and version-control interfaces, for the interfaces' own records and for
// the classes saved as files of their own, which register the same keys again so that their own table
// answers first. The accessors reach the object's interface part, so a class's overrides apply. No
// attributes. Main thread, during start-up, inside a registration.

// "VersionInfo", "OldVersionInfo", "VersionInfoV3" and "FormatVersion", in this order: the three current
// texts are stored unless they equal the default object's; the old one is read by upgrades only and never
// written.
inline void AddFileVersionFields(ClassMetaBuilder& meta) {
    using I = ITwEmFileInfo;
    meta.AddField(Reflection::make_accessor_field<&I::GetVersionInfo, &I::SetVersionInfo>("VersionInfo", true,
                                                                                          true, {}));
    meta.AddField(Reflection::make_accessor_field<&I::GetOldVersionInfo, &I::SetOldVersionInfo>(
        "OldVersionInfo", false, {}));
    meta.AddField(Reflection::make_accessor_field<&I::GetVersionInfoV3, &I::SetVersionInfoV3>(
        "VersionInfoV3", true, true, {}));
    meta.AddField(Reflection::make_accessor_field<&I::GetFormatVersion, &I::SetFormatVersion>(
        "FormatVersion", true, true, {}));
}

// "IsEdited": run-time state, never written. `omitAtDefault` is the one flag the classes set differently.
inline void AddEditedFlagField(ClassMetaBuilder& meta, bool omitAtDefault = false) {
    using I = ITwEmFileInfo;
    meta.AddField(Reflection::make_accessor_field<&I::GetIsEdited, &I::SetIsEdited>("IsEdited", false,
                                                                                    omitAtDefault, {}));
}

// The four version texts, then "IsEdited".
inline void AddFileInfoFields(ClassMetaBuilder& meta, bool omitEditMarkAtDefault = false) {
    AddFileVersionFields(meta);
    AddEditedFlagField(meta, omitEditMarkAtDefault);
}

// "FileManagedByVersionControl": read only (each class answers the file it is saved in), never written.
inline void AddVersionControlPathField(ClassMetaBuilder& meta) {
    meta.AddField(
        Reflection::make_accessor_field_getter<&ITwEmVersionControl::GetFileManagedByVersionControl>(
            "FileManagedByVersionControl"));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
