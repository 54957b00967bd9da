// The monitor's logging entry points, as the runtime's other folders call them: every public call logs
// itself as a monitor record (a packet of type 31 with its command number and typed items) and may
// write a text log line; other records announce state to a connected tool or profiler.
//
// No monitor is part of this build yet: records and text lines go nowhere and every query answers 0.
#pragma once

#include <cstdint>

/// Packet types and log categories the callers use.
enum : uint16_t {
    VYRVESKMONITOR_PACKET_LOG = 31,
};

/// Text-log category masks.
enum : uint32_t {
    VYRVESKMONITOR_TEXT_API_CALL = 4,
    VYRVESKMONITOR_TEXT_DETAIL = 2048,
};

/// One item of a monitor record: the parameter's name in the monitor's parameter table (the monitor
/// maps it to its id, type and size) and a pointer to the value, valid during the call.
struct VyrVeskMonitorItem {
    const char* parameter;
    const void* value;
};

/// Builds and queues one monitor record for a logged API call or event. Any thread; never blocks on
/// the library lock. Records other than log records go out only while a link is connected.
void vyrVeskMonitor_SendLogPacket(uint16_t packet_type, uint8_t log_category, uint32_t argument,
                                  uint16_t command, const VyrVeskMonitorItem* items, uint32_t count);

/// Formats one text log line when its category is enabled and hands it to the application's log
/// callbacks. API calls use "%s, %lld, %lld, %s" followed by their arguments.
void vyrVeskMonitor_OutputLogText(uint32_t category_mask, const char* format, ...);

/// Reasons of a "ChangesIgnored" record: 1 value unchanged, 2 no configuration binary registered.
/// Sends the record (command 207) with `ModifiedParam`, `Param_Id` or `Param_Name`, `Param_Float32` and
/// `ModificationIgnoredReason`; `name` null sends the id.
void vyrVeskMonitor_SendChangesIgnored(int32_t modified_parameter, uint32_t id, const char* name, float value,
                                       int32_t reason);

/// 1 while logging to a link is on.
int32_t vyrVeskMonitor_IsLoggingEnabled();
/// 1 while the monitor is active (decides, for example, whether TRISK evaluations are reported).
int32_t vyrVeskMonitor_IsActive();
/// 1 when periodic playback status records are wanted.
int32_t vyrVeskMonitor_IsStatusEnabled();
