// The wave banks of a cue sheet: the in-memory bank made at Initialize and the stream banks attached by
// slot, each slot with its 2048-byte table-of-contents area inside the work the image reserves.
#include "runtime/cue/VyrVeskTblCsb.h"

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrSvm.h"
#include "runtime/base/VyrThread.h"
#include "runtime/config/VyrVeskExWaveDataUse.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/cue/VyrVeskExCueMessages.h"

namespace {

constexpr uint32_t kFirstSlotTableVersion = 0x01260000;  // one row per stream bank from here
constexpr uint32_t kFirstStreamHandleVersion = 0x01000000;

// Waits until no voice uses the bank, then releases it. The library lock is held only around the use
// check and the release, so the server and the audio thread can finish with the bank meanwhile.
void waitAndRelease(VyrVeskQdpHn qdp) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QSK_WAIT_QDP_NULL, -2);
        return;
    }
    for (uint32_t round = 0;; ++round) {
        vyrVeskEx_LockInternal();
        const bool used = vyrVeskEx_IsDataHandleInUse(qdp, 0);
        if (!used) {
            vyrVeskQdp_Destroy(qdp);
            vyrVeskEx_UnlockInternal();
            return;
        }
        if (round % kVyrVeskExForceStopRounds == kVyrVeskExForceStopRounds - 1) {
            vyrVeskEx_ForceStopDataHandleUsers(qdp);
        }
        vyrVeskEx_UnlockInternal();
        vyrSvm_Execute();
        vyrVeskEx_ServerStep();
        vyrThread_Sleep(10);
    }
}

}  // namespace

VyrVeskQdpHn VyrVeskTblCsb::GetQdpHandle(int32_t stream, uint16_t slot) const {
    if (stream == 0) {
        return memory_qdp_;
    }
    if (slot == 0xFFFF || stream_handles_ == nullptr || slot >= num_stream_qdps_) {
        return nullptr;
    }
    return stream_handles_[slot];
}

bool VyrVeskTblCsb::IsStreamQdpAttached(int32_t slot) const {
    return slot >= 0 && slot < num_stream_qdps_ && stream_handles_ != nullptr && stream_handles_[slot] != nullptr;
}

bool VyrVeskTblCsb::HasStreamQdpHandle(int32_t slot) const {
    // Callers pass slots below the count; a slot outside still answers rather than reads past the array.
    return IsStreamQdpAttached(slot);
}

int32_t VyrVeskTblCsb::HasStreamWork() const {
    if (!IsLoaded()) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_NOT_LOADED, vyrErr_PointerParam(name_));
        return 0;
    }
    return toc_work_ != nullptr && toc_work_size_ > 0 ? 1 : 0;
}

uint16_t VyrVeskTblCsb::FindStreamQdpByName(const char* name) const {
    if (num_stream_qdps_ <= 0) {
        return 0xFFFF;
    }
    if (version_ < kFirstSlotTableVersion) {
        return 0;
    }
    const uint32_t row = tables_[VYRVESKCSB_STREAM_QDP].FindByString(0, name);
    return row < static_cast<uint32_t>(num_stream_qdps_) ? static_cast<uint16_t>(row) : 0xFFFF;
}

const char* VyrVeskTblCsb::GetStreamQdpName(int32_t slot) const {
    if (version_ < kFirstSlotTableVersion) {
        return name_;
    }
    return slot >= 0 ? tables_[VYRVESKCSB_STREAM_QDP].Str(static_cast<uint32_t>(slot), 0) : nullptr;
}

int32_t VyrVeskTblCsb::AttachStreamQdp(VyrFsBinderHn binder, const char* path, int32_t slot, void* work,
                                       int32_t work_size, char* name_copy) {
    if (toc_work_ == nullptr || toc_work_size_ == 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_STREAM_NOT_LOADED, vyrErr_PointerParam(name_));
        return 0;
    }
    if (slot < 0 || slot >= num_stream_qdps_ || stream_handles_ == nullptr) {
        return 0;
    }
    if (version_ >= kFirstStreamHandleVersion) {
        // The single inline slot of older cue sheets uses the whole work; each slot of a newer one its area.
        void* toc_area = version_ < kFirstSlotTableVersion ? toc_work_ : GetTocArea(slot);
        const int32_t toc_size = version_ < kFirstSlotTableVersion ? static_cast<int32_t>(toc_work_size_)
                                                                   : kVyrVeskQskTocAreaSize;
        const void* header = nullptr;
        uint32_t header_size = 0;
        if (version_ < kFirstSlotTableVersion) {
            header = stream_header_;
            header_size = stream_header_size_;
        } else {
            header = tables_[VYRVESKCSB_STREAM_HEADER].Data(static_cast<uint32_t>(slot), 0, &header_size);
        }
        if (toc_area == nullptr || header_size > INT32_MAX) {
            return 0;
        }
        VyrVeskQdpHn qdp = vyrVeskQdp_CreateFromQskHeader(header, static_cast<int32_t>(header_size), binder, path,
                                                          toc_area, toc_size, work, work_size);
        if (qdp == nullptr) {
            return 0;
        }
        stream_handles_[slot] = qdp;
    }
    stream_names_[slot] = name_copy;
    return 1;
}

int32_t VyrVeskTblCsb::SetStreamQdpHandle(VyrVeskQdpHn qdp) {
    if (stream_handles_ == nullptr || num_stream_qdps_ <= 0) {
        return 0;
    }
    if (stream_handles_[0] != nullptr) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_STREAM_HANDLE_SET, vyrErr_PointerParam(name_));
        return 0;
    }
    stream_handles_[0] = qdp;
    single_stream_set_outside_ = true;
    return 1;
}

void VyrVeskTblCsb::DetachStreamQdp(int32_t slot) {
    if (!IsStreamQdpAttached(slot)) {
        return;
    }
    VyrVeskQdpHn qdp = stream_handles_[slot];
    if (slot == 0 && single_stream_set_outside_) {
        stream_handles_[0] = nullptr;  // its owner releases it
        single_stream_set_outside_ = false;
    } else {
        vyrVeskEx_LockInternal();
        vyrVeskEx_IsDataHandleInUse(qdp, 1);  // ask every voice that plays from it to stop
        stream_handles_[slot] = nullptr;
        vyrVeskEx_UnlockInternal();
        waitAndRelease(qdp);
    }
    vyrVesk_Free(const_cast<char*>(stream_names_[slot]));
    stream_names_[slot] = nullptr;
}

void VyrVeskTblCsb::ReleaseQdps() {
    if (memory_qdp_ != nullptr) {
        VyrVeskQdpHn qdp = memory_qdp_;
        memory_qdp_ = nullptr;
        waitAndRelease(qdp);
    }
    if (stream_handles_ == nullptr) {
        return;
    }
    for (int32_t slot = 0; slot < num_stream_qdps_; ++slot) {
        VyrVeskQdpHn qdp = stream_handles_[slot];
        if (qdp != nullptr) {
            stream_handles_[slot] = nullptr;
            if (slot == 0 && single_stream_set_outside_) {
                single_stream_set_outside_ = false;
            } else {
                waitAndRelease(qdp);
            }
        }
        vyrVesk_Free(const_cast<char*>(stream_names_[slot]));
        stream_names_[slot] = nullptr;
    }
}
