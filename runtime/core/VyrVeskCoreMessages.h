// Coded message texts of the runtime core's services, in one place. A constant holding only a code is
// reported through vyrErr_NotifyGeneric, which completes it with the standard text of an error number.
#pragma once

inline constexpr char VYRMSG_CORE_PREPARE_WORK_SMALL[] = "E2011122703";
inline constexpr char VYRMSG_CORE_PREPARE_WORK_ALLOC[] = "E2011122704";
inline constexpr char VYRMSG_CORE_DEFAULT_CHCONFIG_RANGE[] = "E2022083001";
inline constexpr char VYRMSG_CORE_DEFAULT_CHCONFIG_UNSUPPORTED[] =
    "E2022083120:Specified channel configuration is not supported.";
inline constexpr char VYRMSG_CORE_CHANNEL_ORDER_UNSUPPORTED[] = "W2023042400:Unsupported channel order.";
inline constexpr char VYRMSG_CORE_CHANNEL_ORDER_RANGE[] = "E2023042522:Value set out of range. ";
