#pragma once

namespace Vyrco::Pelago::Undo {

// Texts written or thrown by the undo history. They are matched by tools that
// scan the console output, so they stay byte-exact (misspellings included).

namespace UndoMessages {

// Source names printed in diagnostic lines.
inline constexpr const char* kUndoManagerSource = "Pelago2/Undo/Pelago2UndoManager";
inline constexpr const char* kUpdateCommandSource = "Pelago2/Undo/Pelago2UndoCommandUpdate";
inline constexpr const char* kUpdateRedoOperation = "Vyrco::Pelago::Undo::Pelago2UndoCommandUpdate::Redo";
inline constexpr const char* kUpdateUndoOperation = "Vyrco::Pelago::Undo::Pelago2UndoCommandUpdate::Undo";

// Recording while an undo or redo runs.
inline constexpr const char* kExceptionPrefix = "Exception: ";
inline constexpr const char* kLinePrefix = ": L";
inline constexpr const char* kRecordWhileRunning =
    " Undo/Redoの処理中にヒストリー更新することはできません。CommandType:";
inline constexpr const char* kTargetNameLabel = "Pelago2ObjectName:";
inline constexpr const char* kRecordWhileRunningThrown =
    "Exception: Undo/Redoの処理中にヒストリー更新することはできません。";

// Recording a single command while the object manager is updating.
inline constexpr const char* kWarningPrefix = "Warning: ";
inline constexpr const char* kUngroupedWhileUpdating =
    " Pelago2Objectの更新中にUndoのグループ化なしでUndoヒストリーの更新が行われました。"
    "Undo履歴が２重に登録される場合があります。";

inline constexpr const char* kResumeBelowZero =
    "[Pelago2UndoManager::Resume] undo suspend counter is minus value ";

// Update command snapshots.
inline constexpr const char* kSnapshotTypeMismatch =
    "ERROR! Filed difer Object TypeInfo VyrNodeUpdatePropertyCommand::VyrNodeUpdatePropertyCommand";
inline constexpr const char* kFailedToCopyParameters = "Failed to copy parameters.";

// Diagnostic line layout shared by the object manager and the undo commands:
// source, operation, line, message, value.
inline constexpr const char* kErrorLineFormat = "%s %s(%d):error %s value:%s\n";

// Command type names.
inline constexpr const char* kTypeRoot = "Root";
inline constexpr const char* kTypeCreate = "Create";
inline constexpr const char* kTypeDelete = "Delete";
inline constexpr const char* kTypeMove = "Move";
inline constexpr const char* kTypeUpdate = "Update";
inline constexpr const char* kTypeGroup = "Group";
inline constexpr const char* kTypeNone = "None";

}  // namespace UndoMessages

}  // namespace Vyrco::Pelago::Undo
