// Stand-in until the monitor is built: no link, no text log.
#include "runtime/monitor/VyrVeskMonitor.h"

void vyrVeskMonitor_SendLogPacket(uint16_t, uint8_t, uint32_t, uint16_t, const VyrVeskMonitorItem*, uint32_t) {}

void vyrVeskMonitor_OutputLogText(uint32_t, const char*, ...) {}

void vyrVeskMonitor_SendChangesIgnored(int32_t, uint32_t, const char*, float, int32_t) {}

int32_t vyrVeskMonitor_IsLoggingEnabled() {
    return 0;
}

int32_t vyrVeskMonitor_IsActive() {
    return 0;
}

int32_t vyrVeskMonitor_IsStatusEnabled() {
    return 0;
}
