// Categories as configuration registration and the configuration lookups use them: the category work
// laid out at registration, the category limits of the library, the build from the registered binary,
// and a category's cue-limit count and parameter record.
//
// Categories are not part of this build yet: the work is empty, the build succeeds without categories,
// no category has a cue limit or a parameter record.
#pragma once

#include <cstdint>

struct VyrVeskExParameter;

/// Work bytes for (category groups, categories, category capacity per block, DUCKO entries).
int32_t vyrVeskExCategory_CalculateWorkSize(int32_t groups, int32_t categories, int32_t capacity, int32_t duckos);
/// Lays the category work out in `work`. 1 on success.
int32_t vyrVeskExCategory_InitializeWork(int32_t groups, int32_t categories, int32_t capacity, int32_t duckos,
                                         void* work, int32_t work_size);
/// The library's category limits (maximum categories and category groups). 0 when the library is not
/// ready.
int32_t vyrVeskExCategory_GetLimits(int32_t* max_categories, int32_t* max_groups);
/// Sets the counts of the registered binary (within the limits).
void vyrVeskExCategory_SetCounts(int32_t categories, int32_t groups);
/// Builds the categories and DUCKO entries from the registered binary. 1 on success. Under the lock.
int32_t vyrVeskExCategory_Build();
/// Releases the category work (parameter records, DUCKO entries, group lists). Under the library lock.
void vyrVeskExCategory_ReleaseAll();
/// Number of cue limits of category `index` (0 for a negative index).
int32_t vyrVeskExCategory_GetNumCueLimits(int32_t index);
/// The category's parameter record, or null.
VyrVeskExParameter* vyrVeskExCategory_GetParameterBlock(int32_t index);
