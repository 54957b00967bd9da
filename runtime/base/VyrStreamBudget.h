// Streaming bit-rate budget: models each streaming device by its throughput and access times, decides
// whether another stream still fits into a device's budget, computes how many seconds a stream must buffer
// ahead (the prefetch time), and on every server tick hands out one read request per device to the
// registered streams.
#pragma once

#include <cstdint>

/// Parameters of one device kind (24 bytes). Times in seconds.
struct VyrStreamDeviceParam {
    int32_t unit_size;  // bytes of one read
    float access_time;
    float multi_access_time;   // added per read while several streams share the device
    float single_access_time;  // added per read for a lone stream
    float bps;                 // device throughput, bits per second
    float extra_time;
};
static_assert(sizeof(VyrStreamDeviceParam) == 24);

inline constexpr int32_t kVyrStreamBudgetNumParams = 4;
inline constexpr int32_t kVyrStreamBudgetNumDevices = 8;
inline constexpr uint32_t kVyrStreamBudgetWorkSize = 1472;

/// What a budget needs of a stream; the streaming layer implements it. Every function gets the entry's
/// handle. Called under the budget's lock (from the server thread in Update, from the caller's thread in
/// AddStream and RemoveStream).
struct VyrStreamBudgetStreamIf {
    int32_t (*is_active)(void* stream);   // playing (non-zero) or not
    int32_t (*is_paused)(void* stream);   // active but not reading yet
    int32_t (*wants_data)(void* stream);  // asked for data
    float (*get_rate)(void* stream);      // bits per second
    uint32_t (*get_buffered_bytes)(void* stream);
    uint32_t (*get_free_space)(void* stream);
    int32_t (*set_read_size)(void* stream, uint32_t bytes);  // 1 when a read was started
};

/// One registered stream; lives in the stream's own memory while it is registered.
struct VyrStreamBudgetEntry {
    const VyrStreamBudgetStreamIf* iface;
    void* stream;
    VyrStreamBudgetEntry* next;  // managed by the budget
};

/// Counters of one device budget.
struct VyrStreamBudgetInfo {
    uint32_t num_streams;
    float rate_sum;
    float prefetch_time;
};

// Reports.
inline constexpr char VYRMSG_SBUDGET_CS_CREATE_FAILED[] = "E09030326B:Failed in vyrCs_Create().";
inline constexpr char VYRMSG_SBUDGET_TOO_HIGH_ERROR[] =
    "E2010052705:too high bit-rate. (Decrease max_bps of VyrVeskKvatConfig under %u.)";
inline constexpr char VYRMSG_SBUDGET_TOO_HIGH_WARNING[] =
    "W2021120700:Too high streaming bit-rate. (Limit total BPS is %u)";
inline constexpr char VYRMSG_SBUDGET_ADD_TOO_HIGH[] =
    "W2014080102:Too high streaming bit-rate. (Limit total BPS is %u)";
inline constexpr char VYRMSG_SBUDGET_ADD_RATES[] =
    "W2014080103:Start streaming BPS is %u. Total BPS before playback begins is %u.";
inline constexpr char VYRMSG_SBUDGET_CHANGE_TOO_HIGH[] =
    "E10092103B:too high streaming bit-rate. (limit total bps is %u. cannot start streaming)";
inline constexpr char VYRMSG_SBUDGET_NEGATIVE_MINIMUM[] = "E2020061090B";
inline constexpr char VYRMSG_SBUDGET_DEPRECATED[] = "W2014080101:This function is deprecated.";
inline constexpr char VYRMSG_SBUDGET_BAD_DEVICE[] = "E2026121710";  // bad device or parameter index
inline constexpr char VYRMSG_SBUDGET_BAD_ARGUMENT[] = "E2026121711";

/// 1472: the work area of the eight device budgets.
uint32_t vyrStreamBudget_CalculateWorkSize();

/// Reference-counted. The first call needs a work area of at least 1472 bytes (caller-owned, alive until
/// the last Finalize), else returns 0 and creates nothing; it creates the eight budgets from parameter
/// entry 0 (a budget whose lock cannot be created is reported and missing). Later calls only count.
/// Returns 1. Call from the thread that initialises the runtime.
int32_t vyrStreamBudget_Initialize(void* work, uint32_t work_size);
/// Reference-counted; the last call destroys the eight budgets.
void vyrStreamBudget_Finalize();
/// 1 while initialised.
int32_t vyrStreamBudget_IsInitialized();

/// Current parameter index (0 to 3; others are reported and ignored).
void vyrStreamBudget_SetParamIndex(int32_t index);
int32_t vyrStreamBudget_GetParamIndex();
/// Copy of parameter entry `index` (a bad index is reported and gives the default parameters).
VyrStreamDeviceParam vyrStreamBudget_GetParam(int32_t index);
/// Copies the record into entry `index` (takes effect for budgets created afterwards and for the
/// prefetch-time queries).
void vyrStreamBudget_SetParam(int32_t index, const VyrStreamDeviceParam* param);
/// The default parameters.
VyrStreamDeviceParam vyrStreamBudget_GetDefaultParam();
/// Copies the default parameters into entry 0.
void vyrStreamBudget_ResetParam();

/// Replaces the multi-stream access time by `value` (recomputes the multi-stream time of the budget of
/// the current index when initialised).
void vyrStreamBudget_SetMultiStreamOverride(float value);
/// Back to the parameters' own multi-stream access time.
void vyrStreamBudget_ClearMultiStreamOverride();
/// Safety factor applied to prefetch times; at least 1.
void vyrStreamBudget_SetSafetyFactor(float factor);
float vyrStreamBudget_GetSafetyFactor();

/// Time of one read of a lone stream on the device: single-stream access time + access time + extra time +
/// the time to read 4 KiB (32768 / bps). A null record is reported and gives 0. Any thread.
float vyrStreamBudget_GetAccessTimeSingle(const VyrStreamDeviceParam* param);
/// Time of one read while several streams share the device: access time + multi-stream access time (or the
/// override when one is set) + extra time + 32768 / bps. A null record is reported and gives 0. Any thread.
float vyrStreamBudget_GetAccessTimeMulti(const VyrStreamDeviceParam* param);

/// Highest total rate for n streams: B * 2^31 / ((8u / B + t) * n * B + 2^31).
float vyrStreamBudget_CalculateLimit(float bps, float time_per_read, int32_t unit_size, int32_t num_streams);
/// Prefetch time for the total rate R: ((n + 1) * t * B / (B - R) + 8u / B + 0.001) * safety factor, or -1
/// after a report when R is above the limit (error level with error_flag, else warning level) or B is not
/// positive.
float vyrStreamBudget_CalculatePrefetchTime(float bps, float rate, float time_per_read, int32_t unit_size,
                                            int32_t num_streams, int32_t error_flag);
/// Prefetch time for R and n with the current parameter entry (and the override), error level; when
/// initialised at least the minimum prefetch time of the current index's budget. -1 when R is too high.
float vyrStreamBudget_GetPrefetchTime(float rate, int32_t num_streams);

/// Registers a stream with device `device`'s budget and adds its rate; warns when the total then exceeds
/// the limit. Returns 1, or 0 after a report (bad device, not initialised, null entry).
int32_t vyrStreamBudget_AddStream(VyrStreamBudgetEntry* entry, int32_t device);
/// Unregisters a stream and subtracts its current rate. An entry that is not registered is reported.
void vyrStreamBudget_RemoveStream(VyrStreamBudgetEntry* entry, int32_t device);
/// Replaces old_rate by new_rate in the device's total. Above the limit: keeps the old total, reports
/// "E10092103B:..." and returns 0; else 1.
int32_t vyrStreamBudget_ChangeRate(int32_t device, float old_rate, float new_rate);

/// Server tick of one budget: recomputes its prefetch time and hands out at most one read request.
void vyrStreamBudget_Update(int32_t device);
/// vyrStreamBudget_Update for the eight budgets.
void vyrStreamBudget_UpdateAll();
/// The budget's current prefetch time (0 when it has no stream or does not exist).
float vyrStreamBudget_GetCurrentPrefetchTime(int32_t device);
/// Number of streams, rate sum and current prefetch time; returns 1, or 0 (info cleared) after a report.
int32_t vyrStreamBudget_GetInfo(int32_t device, VyrStreamBudgetInfo* info);
/// While disabled, Update hands out no read requests.
void vyrStreamBudget_SetEnabled(int32_t device, int32_t enabled);
/// Lower bound of the budget's prefetch time; a negative value is reported and acts as 0.
void vyrStreamBudget_SetMinimumPrefetchTime(int32_t device, float seconds);

/// Deprecated entries: warn "W2014080101:This function is deprecated."; the second and third also reset
/// parameter entry 0 to the defaults.
void vyrStreamBudget_Deprecated1();
void vyrStreamBudget_Deprecated2();
void vyrStreamBudget_Deprecated3();
