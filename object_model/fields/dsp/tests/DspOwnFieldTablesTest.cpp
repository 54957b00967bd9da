#include <gtest/gtest.h>

#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/dsp/TwEmDspBusMaster.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"
#include "object_model/fields/tests/FieldTableExpectations.h"

// The own field tables of the mixer's buses, sends, settings and snapshots and of the default-value
// preset: every row's key, flags, setter and display row, as the project files and the views see them.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

const ExpectedField kBus[] = {
    {"VolumeEnableFlag", true, true, true},
    {"Volume", true, true, true, 24, 1001, 64, 89, "Volume", "Volume (0.00-1.00)"},
    {"PanEnableFlag", true, true, true},
    {"PanAngle", true, true, true, 27, 1201, 100, 105, "Pan Angle",
     "Defines the Pan Angle (-180 - 180 [degree])"},
    {"PanDistance", true, true, true, 27, 1204, 100, 35, "Pan Interior Distance",
     "Defines the Pan Interior Distance (0.00 - 1.00)"},
    {"PanVolume", true, true, true, 27, 1205, 100, 89, "Pan Volume",
     "Pan Volume (L/R/Ls/Rs volume) (0.00-1.00)"},
    {"ObjectColor", true, true, true},
    {"CanEditColor", false, false, false},
    {"AppliedSnapshot", true, true, true},
    {"BusConfigType", true, true, true, 17, 1207, 130, 15, "Audio Format", ""},
    {"IsShowDisplay", true, true, true, 13, 900, 130, 7, "Display in Mixer", ""},
    {"IsPinned", true, true, true, 13, 901, 130, 7, "Pinned Bus", ""},
    {"IsMute", true, true, true, 111, 910, 130, 9, "Is Mute", ""},
    {"IsMuteLock", true, true, true},
    {"IsSolo", true, true, true, 111, 911, 130, 9, "Is Solo", ""},
    {"IsSoloLock", true, true, true},
};

const ExpectedField kMaster[] = {
    {"ObjectColor", true, true, true},
    {"BusOutputType", true, true, true, 17, 1206, 130, 15, "Output Destination", ""},
    {"IsEnableRestrictedOption", true, true, true, 17, 1208, 130, 7, "Streaming Restrictions",
     "If you are streaming, audio from this bus will not be output."},
    {"FallbackMasterBus", true, true, true, 17, 1210, 130, 119, "Fallback Bus",
     "This is only valid when OBA is selected.\nIf the input exceeds the number of channels in the OBA, the "
     "output bus to which it will be sent will be automatically specified."},
    {"IsMute", true, true, true, 111, 910, 130, 9, "Is Mute", ""},
    {"IsMuteLock", true, true, true},
    {"IsSolo", true, true, true, 111, 911, 130, 9, "Is Solo", ""},
    {"IsSoloLock", true, true, true},
};

// The send's type and level are written even at their defaults.
const ExpectedField kSend[] = {
    {"BusSend", true, true, true},
    {"BusSendType", true, false, true, -1, 101, 200, 15, "Bus Send Type", "Type of Bus Sending"},
    {"BusSendLevel", true, false, true, -1, 102, 200, 35, "Send Level", "Send Level (0.00 - 1.00)"},
    {"BusSendName", true, true, true, -1, 100, 200, 3, "Send Bus Name", "The name of the bus to output."},
};

const ExpectedField kSnapshot[] = {
    {"ObjectColor", true, true, true},
    {"CanEditColor", false, false, false},
};

// Only the version texts are stored; the edited flag is omitted at its default though never written.
const ExpectedField kDefaultValuePreset[] = {
    {"VersionInfo", true, true, true},   {"OldVersionInfo", false, false, true},
    {"VersionInfoV3", true, true, true}, {"FormatVersion", true, true, true},
    {"IsEdited", false, true, true},
};

const OwnTable kOwnTables[] = {
    {"Bus", &TwEmDspBus::StaticType, kBus},
    {"MasterBus", &TwEmDspBusMaster::StaticType, kMaster},
    {"BusSend", &TwEmDspBusLink::StaticType, kSend},
    {"Setting", &TwEmDspSetting::StaticType, {}},
    {"SettingFolder", &TwEmDspSettingFolder::StaticType, {}},
    {"Snapshot", &TwEmDspSettingSnapshot::StaticType, kSnapshot},
    {"DefaultValuePreset", &TwEmDefaultValuePreset::StaticType, kDefaultValuePreset},
};

class DspOwnTableTest : public FullMetaFixture, public ::testing::WithParamInterface<OwnTable> {};

TEST_P(DspOwnTableTest, OwnFieldsCarryTheirFlagsAndDisplayRows) {
    ExpectOwnFields(GetParam().type(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Mixer, DspOwnTableTest, ::testing::ValuesIn(kOwnTables), OwnTableName);

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
