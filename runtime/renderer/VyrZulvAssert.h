// Precondition checks of the renderer's and the effects' inner kernels. The kernels trust their callers
// and return nothing; a violated precondition is a programming error of the caller, so debug and test
// builds stop the program naming the expression and the module. Release builds compile the checks out,
// keeping them off the audio path.
#pragma once

/// Prints "<module>: precondition failed: <expression> (<file>:<line>)" to standard error and aborts.
[[noreturn]] void vyrZulv_AssertFailed(const char* module, const char* expression, const char* file, int line);

#ifdef NDEBUG
#define VYR_ZULV_ASSERT(module, expression) ((void)0)
#else
#define VYR_ZULV_ASSERT(module, expression) \
    ((expression) ? (void)0 : vyrZulv_AssertFailed((module), #expression, __FILE__, __LINE__))
#endif
