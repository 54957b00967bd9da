#pragma once

#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Adds to the record of ITwEmTimelineParam its three timeline fields, in this order: "IsExpandSubTrack"
// and "EnableSubTrack" (bool) and "Height" (int32), each stored and omitted while it equals the default
// (both flags false, height -1), none with an attribute. The record's own registration calls it before
// registering; every cue-synth class then shares the fields through its base list. Main thread, during
// start-up.
void AddITwEmTimelineParamFields(ClassMetaBuilder& meta);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
