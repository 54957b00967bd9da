#pragma once

namespace Vyrco::Core {

// Texts written by the component manager to the standard error stream.

namespace ComponentMessages {

inline constexpr const char* kResumeBelowZero =
    "[ComponentManager::ResumeNotifyEvent] NotifyEvent suspend counter is minus value ";
// Followed by the thrown text and a line end.
inline constexpr const char* kNotifyException = "EXCEPTION: NotifyEvent ";
// Thrown when a change record's value does not hold the field's value type.
inline constexpr const char* kTypeError = "type error";

}  // namespace ComponentMessages

}  // namespace Vyrco::Core
