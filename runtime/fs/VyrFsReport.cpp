#include "runtime/fs/VyrFsReport.h"

#include "runtime/base/VyrErr.h"

namespace vyrfs {

void reportError(const char* text, uint64_t p1, uint64_t p2) {
    vyrErr_Notify(VYRERR_LEVEL_ERROR, text, p1, p2, nullptr);
}

void reportWarning(const char* text, uint64_t p1, uint64_t p2) {
    vyrErr_Notify(VYRERR_LEVEL_WARNING, text, p1, p2, nullptr);
}

void reportGeneric(const char* code, int32_t number) {
    vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, code, number);
}

}  // namespace vyrfs
