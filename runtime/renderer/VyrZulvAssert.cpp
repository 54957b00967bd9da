#include "runtime/renderer/VyrZulvAssert.h"

#include <cstdio>
#include <cstdlib>

void vyrZulv_AssertFailed(const char* module, const char* expression, const char* file, int line) {
    std::fprintf(stderr, "%s: precondition failed: %s (%s:%d)\n", module, expression, file, line);
    std::abort();
}
