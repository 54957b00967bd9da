#pragma once

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/fields/common/FieldRows.h"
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
    meta.AddField(FieldRows::Row<&I::GetVersionInfo, &I::SetVersionInfo>("VersionInfo", FieldRows::kStored));
    meta.AddField(
        FieldRows::Row<&I::GetOldVersionInfo, &I::SetOldVersionInfo>("OldVersionInfo", FieldRows::kUnstored));
    meta.AddField(
        FieldRows::Row<&I::GetVersionInfoV3, &I::SetVersionInfoV3>("VersionInfoV3", FieldRows::kStored));
    meta.AddField(
        FieldRows::Row<&I::GetFormatVersion, &I::SetFormatVersion>("FormatVersion", FieldRows::kStored));
}

// "IsEdited": run-time state, never written; some classes record it as omitted at default
// (kUnstoredOmitAtDefault).
inline void AddEditedFlagField(ClassMetaBuilder& meta, FieldRows::FieldFlags flags = FieldRows::kUnstored) {
    using I = ITwEmFileInfo;
    meta.AddField(FieldRows::Row<&I::GetIsEdited, &I::SetIsEdited>("IsEdited", flags));
}

// The four version texts, then "IsEdited".
inline void AddFileInfoFields(ClassMetaBuilder& meta,
                              FieldRows::FieldFlags editMarkFlags = FieldRows::kUnstored) {
    AddFileVersionFields(meta);
    AddEditedFlagField(meta, editMarkFlags);
}

// "FileManagedByVersionControl": read only (each class answers the file it is saved in), never written.
inline void AddVersionControlPathField(ClassMetaBuilder& meta) {
    meta.AddField(
        Reflection::make_accessor_field_getter<&ITwEmVersionControl::GetFileManagedByVersionControl>(
            "FileManagedByVersionControl"));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
