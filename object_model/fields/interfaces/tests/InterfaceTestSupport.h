#pragma once

#include "object_model/fields/interfaces/InterfaceMetas2.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// Registers the eight interfaces that the cue-sheet family lists among its bases beside the colour,
// bus-map and file-information ones: default DSP setting, folder, link state, omit flag, time base,
// tom, version control and timeline. Main thread, inside a registry fixture.
inline void RegisterCueFamilyInterfaces() {
    RegisterMetaITwEmDefaultDspSetting();
    RegisterMetaITwEmFolder();
    RegisterMetaITwEmLinkObjectState();
    RegisterMetaITwEmOmitable();
    RegisterMetaITwEmTimebaseParam();
    RegisterMetaITwEmTom();
    RegisterMetaITwEmVersionControl();
    RegisterMetaITwEmTimelineParam();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
