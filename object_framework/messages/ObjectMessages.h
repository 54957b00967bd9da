#pragma once

namespace Vyrco::Pelago {

// Texts written by the object manager (the objects area). Diagnostic lines use
// UndoMessages::kErrorLineFormat: source, operation, line, message, value.

namespace ObjectMessages {

inline constexpr const char* kSource = "Pelago2/Pelago2Manager";

// Qualified operation names printed in the diagnostic lines.
inline constexpr const char* kOpAddObject = "Vyrco::Pelago::Pelago2Manager::AddObject";
inline constexpr const char* kOpAddObjects = "Vyrco::Pelago::Pelago2Manager::AddObjects";
inline constexpr const char* kOpCreateObject = "Vyrco::Pelago::Pelago2Manager::CreateObject";
inline constexpr const char* kOpInsertObject = "Vyrco::Pelago::Pelago2Manager::InsertObject";
inline constexpr const char* kOpDeleteObject = "Vyrco::Pelago::Pelago2Manager::DeleteObject";
inline constexpr const char* kOpMoveObject = "Vyrco::Pelago::Pelago2Manager::MoveObject";
inline constexpr const char* kOpInsertMoveObject = "Vyrco::Pelago::Pelago2Manager::InsertMoveObject";
inline constexpr const char* kOpDuplicateObject = "Vyrco::Pelago::Pelago2Manager::DuplicateObject";
inline constexpr const char* kOpUpdateField = "Vyrco::Pelago::Pelago2Manager::UpdateField";

inline constexpr const char* kInvalidName = "The name includes an invalid character.'/' ':'";
inline constexpr const char* kOtherManagerAdd =
    "所属PelagoManagerが異なるオブジェクトに作成追加が行われました";
inline constexpr const char* kOtherManagerCreate =
    "所属PelagoManagerが異なるオブジェクトに追加が行われました";
inline constexpr const char* kOtherManagerInsert =
    "所属PelagoManagerが異なるオブジェクトにオブジェクトの挿入追加が行われました";
inline constexpr const char* kOtherManagerDelete = "所属PelagoManagerが異なるオブジェクトを削除しました";
inline constexpr const char* kOtherManagerMove =
    "所属PelagoManagerが異なるオブジェクトにオブジェクトの移動が行われました";
inline constexpr const char* kOtherManagerInsertMove =
    "所属PelagoManagerが異なるオブジェクトにオブジェクトの挿入移動が行われました";
inline constexpr const char* kOtherManagerDuplicate =
    "所属PelagoManagerが異なるオブジェクトにオブジェクトの複製追加が行われました";

inline constexpr const char* kDuplicateWithoutParent = "[Pelago2Manager::DuplicateObject] dstParent is NULL ";
inline constexpr const char* kNoOpenGroup =
    "UndoCommandGroup is null error.call to Pelago2Manager::BeginUpdateField";

// Undo command labels.
inline constexpr const char* kCommandCreate = "Create Object";
inline constexpr const char* kCommandDelete = "Delete Item";
inline constexpr const char* kCommandMove = "Move Object";

// The name of the reflected field that holds an object's name.
inline constexpr const char* kNameField = "PelagoName";

// Texts a name may not contain, in the order they are checked.
inline constexpr const char* kInvalidNameColon = ":";
inline constexpr const char* kInvalidNameSlash = "/";

}  // namespace ObjectMessages

}  // namespace Vyrco::Pelago
