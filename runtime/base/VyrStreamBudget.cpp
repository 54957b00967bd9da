#include "runtime/base/VyrStreamBudget.h"

#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrErr.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr uint32_t kBudgetSize = kVyrStreamBudgetWorkSize / kVyrStreamBudgetNumDevices;  // 184
constexpr double kTwoTo31 = 2147483648.0;
constexpr uint32_t kMinimumReadBytes = 32768;

struct Budget {
    VyrStreamDeviceParam param;
    VyrCsHn cs;
    VyrStreamBudgetEntry* streams;
    VyrStreamBudgetEntry* favoured;
    uint32_t num_streams;
    float rate_sum;
    float multi_time;   // M
    float single_time;  // S
    float prefetch_time;
    int32_t enabled;
    float minimum_prefetch_time;
    alignas(8) uint8_t cs_work[VYRCS_WORK_SIZE];
};
// Room for realigning a slot of an unaligned work area.
static_assert(sizeof(Budget) + alignof(Budget) - 1 <= kBudgetSize);

constexpr VyrStreamDeviceParam kDefaultParam = {1048576, 0.02f, 0.005f, 0.0f, 250000000.0f, 0.0f};

struct State {
    VyrStreamDeviceParam params[kVyrStreamBudgetNumParams] = {
        {1048576, 0.555f, 0.11f, 0.25f, 80000000.0f, 0.0f},
        {1048576, 0.055f, 0.011f, 0.025f, 160000000.0f, 0.0f},
        {1048576, 0.0f, 0.0f, 0.0f, 16000000.0f, 0.0f},
        {1048576, 0.0f, 0.0f, 0.0f, 16000000.0f, 0.0f},
    };
    int32_t param_index = 0;
    int32_t override_set = 0;
    float override_value = 1.0f;
    float safety_factor = 1.0f;
    int32_t init_count = 0;
    Budget* budgets[kVyrStreamBudgetNumDevices] = {};
};

State& state() {
    static State s;
    return s;
}

double readTime(const VyrStreamDeviceParam& p) {
    return 32768.0 / p.bps;  // the time to read 4 KiB
}

float multiTime(const VyrStreamDeviceParam& p) {
    const State& s = state();
    const double multi = s.override_set != 0 ? s.override_value : p.multi_access_time;
    return static_cast<float>(readTime(p) + p.access_time + multi + p.extra_time);
}

float singleTime(const VyrStreamDeviceParam& p) {
    return static_cast<float>(p.single_access_time + p.access_time + p.extra_time + readTime(p));
}

// Rounded to float, the precision in which the limit is published, so that reports and
// vyrStreamBudget_CalculateLimit always agree.
double limit(double bps, double t, double unit, double n) {
    return static_cast<float>(bps * kTwoTo31 / ((8.0 * unit / bps + t) * n * bps + kTwoTo31));
}

uint64_t asReportValue(double v) {
    return static_cast<uint32_t>(std::clamp(v, 0.0, 4294967295.0));
}

Budget* budgetFor(int32_t device) {
    State& s = state();
    if (device < 0 || device >= kVyrStreamBudgetNumDevices || s.init_count <= 0 ||
        s.budgets[device] == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_BAD_DEVICE, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    return s.budgets[device];
}

bool validParamIndex(int32_t index) {
    if (index < 0 || index >= kVyrStreamBudgetNumParams) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_BAD_DEVICE, VYRERR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

class Lock {
public:
    explicit Lock(Budget* b) : b_(b) { vyrCs_Enter(b_->cs); }
    ~Lock() { vyrCs_Leave(b_->cs); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    Budget* b_;
};

// Asks one stream to read ahead x seconds of its data; true when it started a read.
bool requestRead(Budget* b, VyrStreamBudgetEntry* e, double x) {
    const double rate = e->iface->get_rate(e->stream);
    const double wanted = std::max(rate * x / 8.0, static_cast<double>(kMinimumReadBytes));
    auto bytes = static_cast<uint32_t>(std::min(wanted, 4294967295.0));
    const uint32_t free_space = e->iface->get_free_space(e->stream);
    if (free_space >= bytes) {
        bytes = free_space;
    }
    if (e->iface->set_read_size(e->stream, bytes) == 0) {
        return false;
    }
    b->favoured = e;
    return true;
}

void handOutRead(Budget* b, double x) {
    for (VyrStreamBudgetEntry* e = b->streams; e != nullptr; e = e->next) {
        const double rate = e->iface->get_rate(e->stream);
        const double buffered = e->iface->get_buffered_bytes(e->stream) * 8.0;
        if (rate > 0.0 && buffered / rate < x && requestRead(b, e, x)) {
            return;
        }
    }
    for (VyrStreamBudgetEntry* e = b->streams; e != nullptr; e = e->next) {
        if (e->iface->is_active(e->stream) != 0 && e->iface->is_paused(e->stream) != 0 &&
            requestRead(b, e, x)) {
            return;
        }
    }
    for (VyrStreamBudgetEntry* e = b->streams; e != nullptr; e = e->next) {
        if (e->iface->wants_data(e->stream) != 0 && requestRead(b, e, x)) {
            return;
        }
    }
    if (b->favoured != nullptr) {
        requestRead(b, b->favoured, x);
    }
}

void update(Budget* b) {
    Lock lock(b);
    if (b->num_streams == 0) {
        b->prefetch_time = 0.0f;
        return;
    }
    const double bps = b->param.bps;
    const double t = b->num_streams == 1 ? b->single_time : b->multi_time;
    const double c =
        vyrStreamBudget_CalculatePrefetchTime(b->param.bps, b->rate_sum, static_cast<float>(t),
                                              b->param.unit_size, static_cast<int32_t>(b->num_streams), 0);
    double d = (b->num_streams + 1) * t;
    for (VyrStreamBudgetEntry* e = b->streams; e != nullptr; e = e->next) {
        if (e->iface->is_active(e->stream) != 0) {
            d += e->iface->get_buffered_bytes(e->stream) * 8.0 / bps;
        }
    }
    d = std::max(d, static_cast<double>(b->minimum_prefetch_time));
    b->prefetch_time = static_cast<float>(std::max(c, d));
    if (b->enabled != 0) {
        handOutRead(b, b->prefetch_time);
    }
}

}  // namespace

uint32_t vyrStreamBudget_CalculateWorkSize() {
    return kVyrStreamBudgetWorkSize;
}

int32_t vyrStreamBudget_Initialize(void* work, uint32_t work_size) {
    State& s = state();
    if (s.init_count > 0) {
        ++s.init_count;
        return 1;
    }
    if (work == nullptr || work_size < kVyrStreamBudgetWorkSize) {
        return 0;
    }
    auto* bytes = static_cast<uint8_t*>(work);
    std::memset(bytes, 0, kVyrStreamBudgetWorkSize);
    // 184-byte slots; the slot start is realigned for the pointers inside.
    for (int32_t i = 0; i < kVyrStreamBudgetNumDevices; ++i) {
        void* slot = bytes + i * kBudgetSize;
        size_t room = kBudgetSize;
        slot = std::align(alignof(Budget), sizeof(Budget), slot, room);
        if (slot == nullptr) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_CS_CREATE_FAILED);
            s.budgets[i] = nullptr;
            continue;
        }
        auto* b = new (slot) Budget{};
        b->param = s.params[0];
        b->cs = vyrCs_Create(b->cs_work, sizeof b->cs_work);
        if (b->cs == nullptr) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_CS_CREATE_FAILED);
            s.budgets[i] = nullptr;
            continue;
        }
        b->multi_time = multiTime(b->param);
        b->single_time = singleTime(b->param);
        b->enabled = 1;
        s.budgets[i] = b;
    }
    s.init_count = 1;
    return 1;
}

void vyrStreamBudget_Finalize() {
    State& s = state();
    if (s.init_count <= 0) {
        return;
    }
    if (--s.init_count > 0) {
        return;
    }
    for (Budget*& b : s.budgets) {
        if (b != nullptr) {
            vyrCs_Destroy(b->cs);
            b->~Budget();
            b = nullptr;
        }
    }
}

int32_t vyrStreamBudget_IsInitialized() {
    return state().init_count > 0 ? 1 : 0;
}

void vyrStreamBudget_SetParamIndex(int32_t index) {
    if (validParamIndex(index)) {
        state().param_index = index;
    }
}

int32_t vyrStreamBudget_GetParamIndex() {
    return state().param_index;
}

VyrStreamDeviceParam vyrStreamBudget_GetParam(int32_t index) {
    return validParamIndex(index) ? state().params[index] : kDefaultParam;
}

void vyrStreamBudget_SetParam(int32_t index, const VyrStreamDeviceParam* param) {
    if (param == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_BAD_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return;
    }
    if (validParamIndex(index)) {
        state().params[index] = *param;
    }
}

VyrStreamDeviceParam vyrStreamBudget_GetDefaultParam() {
    return kDefaultParam;
}

void vyrStreamBudget_ResetParam() {
    state().params[0] = kDefaultParam;
}

static void recomputeCurrentMultiTime() {
    State& s = state();
    if (s.init_count <= 0) {
        return;
    }
    if (Budget* b = s.budgets[s.param_index]; b != nullptr) {
        Lock lock(b);
        b->multi_time = multiTime(b->param);
    }
}

void vyrStreamBudget_SetMultiStreamOverride(float value) {
    state().override_value = value;
    state().override_set = 1;
    recomputeCurrentMultiTime();
}

void vyrStreamBudget_ClearMultiStreamOverride() {
    state().override_set = 0;
    state().override_value = 1.0f;
    recomputeCurrentMultiTime();
}

void vyrStreamBudget_SetSafetyFactor(float factor) {
    // Also catches NaN: the factor only ever lengthens the prefetch time.
    state().safety_factor = factor >= 1.0f ? factor : 1.0f;
}

float vyrStreamBudget_GetSafetyFactor() {
    return state().safety_factor;
}

float vyrStreamBudget_GetAccessTimeSingle(const VyrStreamDeviceParam* param) {
    if (param == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_BAD_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return 0.0f;
    }
    return singleTime(*param);
}

float vyrStreamBudget_GetAccessTimeMulti(const VyrStreamDeviceParam* param) {
    if (param == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_BAD_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return 0.0f;
    }
    return multiTime(*param);
}

float vyrStreamBudget_CalculateLimit(float bps, float time_per_read, int32_t unit_size, int32_t num_streams) {
    return static_cast<float>(limit(bps, time_per_read, unit_size, num_streams));
}

float vyrStreamBudget_CalculatePrefetchTime(float bps, float rate, float time_per_read, int32_t unit_size,
                                            int32_t num_streams, int32_t error_flag) {
    const double b = bps;
    const double l = b > 0.0 ? limit(b, time_per_read, unit_size, num_streams) : 0.0;
    // At R = B the formula divides by zero: no finite buffer keeps up, which is "too high" as well.
    if (!(b > 0.0) || rate > l || rate >= b) {
        if (error_flag != 0) {
            vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_TOO_HIGH_ERROR, asReportValue(l));
        } else {
            vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_SBUDGET_TOO_HIGH_WARNING, asReportValue(l));
        }
        return -1.0f;
    }
    const double n = num_streams;
    const double time = (n + 1.0) * time_per_read * b / (b - rate) + 8.0 * unit_size / b + 0.001;
    return static_cast<float>(time * state().safety_factor);
}

float vyrStreamBudget_GetPrefetchTime(float rate, int32_t num_streams) {
    State& s = state();
    const VyrStreamDeviceParam& p = s.params[s.param_index];
    const float time =
        vyrStreamBudget_CalculatePrefetchTime(p.bps, rate, multiTime(p), p.unit_size, num_streams, 1);
    if (time < 0.0f || s.init_count <= 0) {
        return time;
    }
    const Budget* b = s.budgets[s.param_index];
    return b != nullptr ? std::max(time, b->minimum_prefetch_time) : time;
}

int32_t vyrStreamBudget_AddStream(VyrStreamBudgetEntry* entry, int32_t device) {
    if (entry == nullptr || entry->iface == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_BAD_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    Budget* b = budgetFor(device);
    if (b == nullptr) {
        return 0;
    }
    Lock lock(b);
    entry->next = nullptr;
    VyrStreamBudgetEntry** tail = &b->streams;
    while (*tail != nullptr) {
        tail = &(*tail)->next;
    }
    *tail = entry;
    ++b->num_streams;
    const float rate = entry->iface->get_rate(entry->stream);
    b->rate_sum += rate;
    const double l = limit(b->param.bps, b->multi_time, b->param.unit_size, b->num_streams);
    if (b->rate_sum > l) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_SBUDGET_ADD_TOO_HIGH, asReportValue(l));
        vyrErr_Notify2(VYRERR_LEVEL_WARNING, VYRMSG_SBUDGET_ADD_RATES, asReportValue(rate),
                       asReportValue(b->rate_sum));
    }
    return 1;
}

void vyrStreamBudget_RemoveStream(VyrStreamBudgetEntry* entry, int32_t device) {
    if (entry == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_BAD_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return;
    }
    Budget* b = budgetFor(device);
    if (b == nullptr) {
        return;
    }
    Lock lock(b);
    VyrStreamBudgetEntry** link = &b->streams;
    while (*link != nullptr && *link != entry) {
        link = &(*link)->next;
    }
    if (*link == nullptr) {
        // Not ours: leave the counts alone rather than corrupt them.
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_BAD_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return;
    }
    if (b->favoured == entry) {
        b->favoured = nullptr;
    }
    --b->num_streams;
    b->rate_sum -= entry->iface->get_rate(entry->stream);
    if (b->num_streams == 0) {
        b->rate_sum = 0.0f;  // no float residue once the device is idle
    }
    *link = entry->next;
    entry->next = nullptr;
}

int32_t vyrStreamBudget_ChangeRate(int32_t device, float old_rate, float new_rate) {
    Budget* b = budgetFor(device);
    if (b == nullptr) {
        return 0;
    }
    Lock lock(b);
    const float previous = b->rate_sum;
    b->rate_sum = previous - old_rate + new_rate;
    const double l = limit(b->param.bps, b->multi_time, b->param.unit_size, b->num_streams);
    if (b->rate_sum > l) {
        b->rate_sum = previous;
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_CHANGE_TOO_HIGH, asReportValue(l));
        return 0;
    }
    return 1;
}

void vyrStreamBudget_Update(int32_t device) {
    if (Budget* b = budgetFor(device); b != nullptr) {
        update(b);
    }
}

void vyrStreamBudget_UpdateAll() {
    State& s = state();
    if (s.init_count <= 0) {
        return;
    }
    for (Budget* b : s.budgets) {
        if (b != nullptr) {
            update(b);
        }
    }
}

float vyrStreamBudget_GetCurrentPrefetchTime(int32_t device) {
    Budget* b = budgetFor(device);
    return b != nullptr ? b->prefetch_time : 0.0f;
}

int32_t vyrStreamBudget_GetInfo(int32_t device, VyrStreamBudgetInfo* info) {
    if (info == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_BAD_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    *info = {};
    Budget* b = budgetFor(device);
    if (b == nullptr) {
        return 0;
    }
    Lock lock(b);
    *info = {b->num_streams, b->rate_sum, b->prefetch_time};
    return 1;
}

void vyrStreamBudget_SetEnabled(int32_t device, int32_t enabled) {
    if (Budget* b = budgetFor(device); b != nullptr) {
        Lock lock(b);
        b->enabled = enabled;
    }
}

void vyrStreamBudget_SetMinimumPrefetchTime(int32_t device, float seconds) {
    if (seconds < 0.0f) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_SBUDGET_NEGATIVE_MINIMUM, VYRERR_INVALID_PARAMETER);
        seconds = 0.0f;
    }
    if (Budget* b = budgetFor(device); b != nullptr) {
        Lock lock(b);
        b->minimum_prefetch_time = seconds;
    }
}

void vyrStreamBudget_Deprecated1() {
    vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_SBUDGET_DEPRECATED);
}

void vyrStreamBudget_Deprecated2() {
    vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_SBUDGET_DEPRECATED);
    vyrStreamBudget_ResetParam();
}

void vyrStreamBudget_Deprecated3() {
    vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_SBUDGET_DEPRECATED);
    vyrStreamBudget_ResetParam();
}
