#pragma once

#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Rows that the classes rooting a file of their own (global folder, material-information file)
// register again over the fields of the file-information and version-control interfaces, so that their
// own table answers first. Main thread, during start-up, inside the class's registration.

// "VersionInfo", "OldVersionInfo", "VersionInfoV3" and "FormatVersion", in this order, through the
// virtual accessors of ITwEmFileInfo: the three current texts are stored while not empty; the old one is
// read by upgrades only and never written. No attributes.
void AddFileVersionFields(ClassMetaBuilder& meta);

// "IsEdited" through ITwEmFileInfo: run-time state, never written. No attributes.
void AddEditedFlagField(ClassMetaBuilder& meta);

// "FileManagedByVersionControl" through ITwEmVersionControl: read only (the class answers its own
// absolute file path), never written. No attributes.
void AddVersionControlPathField(ClassMetaBuilder& meta);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
