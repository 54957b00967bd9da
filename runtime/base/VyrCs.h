// Critical sections of the runtime: re-enterable locks placed in caller-supplied work memory, with the
// owner thread and a nesting count kept beside the platform lock so that unbalanced use is reported.
#pragma once

#include <cstdint>

/// Bytes of work memory a critical section needs (the object starts at the first 8-aligned address).
inline constexpr uint32_t VYRCS_WORK_SIZE = 72;

struct VyrCsObj;
/// Handle of a critical section: the object's address inside its work area.
typedef VyrCsObj* VyrCsHn;

/// Clears the whole work area (at least VYRCS_WORK_SIZE bytes, caller-owned, must outlive the section)
/// and creates a recursive lock in it. Returns the handle, or null after reporting
/// "E20231204154:InitializeCriticalSection function has failed." (also for a null or too small area).
/// Any thread.
VyrCsHn vyrCs_Create(void* work, uint32_t work_size);

/// Destroys the lock and clears the object. A section still held (nesting count above 0) is reported
/// with "E2010062902:..." and destroyed anyway. Null does nothing. No thread may be waiting on it.
void vyrCs_Destroy(VyrCsHn cs);

/// Enters the section (the owning thread may enter again). Null: "E20231204179:Invalid parameter.".
void vyrCs_Enter(VyrCsHn cs);

/// Leaves the section once. Null: "E20231204180:Invalid parameter.". A leave without a matching enter
/// reports "E2010062901:..." and does not release the lock (the count stays negative). Must be called
/// by the thread that entered.
void vyrCs_Leave(VyrCsHn cs);

/// 1 when the section is held and the calling thread is its owner, else 0.
int32_t vyrCs_IsOwnedByCurrentThread(VyrCsHn cs);

/// Nesting count (entries minus leaves); for diagnostics and tests.
int32_t vyrCs_GetNestingCount(VyrCsHn cs);

/// Version text of the critical-section module, "1.4.1".
const char* vyrCs_GetVersionText();

/// Enters a critical section for the lifetime of a scope (null is skipped).
class VyrCsScope {
public:
    explicit VyrCsScope(VyrCsHn cs) : cs_(cs) {
        if (cs_ != nullptr) {
            vyrCs_Enter(cs_);
        }
    }
    ~VyrCsScope() {
        if (cs_ != nullptr) {
            vyrCs_Leave(cs_);
        }
    }
    VyrCsScope(const VyrCsScope&) = delete;
    VyrCsScope& operator=(const VyrCsScope&) = delete;

private:
    VyrCsHn cs_;
};
