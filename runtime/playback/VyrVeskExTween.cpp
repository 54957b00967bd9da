// Stand-in until the tween API is built: no tween exists.
#include "runtime/playback/VyrVeskExTween.h"

void vyrVeskExTween_AddUser(VyrVeskExTweenHn) {}

void vyrVeskExTween_ReleaseUser(VyrVeskExTweenHn) {}

VyrVeskExParameter* vyrVeskExTween_GetParameter(VyrVeskExTweenHn) {
    return nullptr;
}
