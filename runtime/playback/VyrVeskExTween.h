// Tweens as the parameter records use them: a record that attaches a tween counts as one of its users,
// and a chain folds the tween's own parameter record.
//
// The tween API is not part of this build yet: no tween can exist; the user counts do nothing and a
// tween has no parameter record.
#pragma once

#include <cstdint>

struct VyrVeskExTweenObj;
typedef VyrVeskExTweenObj* VyrVeskExTweenHn;
struct VyrVeskExParameter;

void vyrVeskExTween_AddUser(VyrVeskExTweenHn tween);
void vyrVeskExTween_ReleaseUser(VyrVeskExTweenHn tween);
/// The tween's parameter record (null for a null tween).
VyrVeskExParameter* vyrVeskExTween_GetParameter(VyrVeskExTweenHn tween);
