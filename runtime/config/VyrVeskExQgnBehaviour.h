// Registration behaviours: the rows of the configuration binary's BehaviorAtQgnRegistration table tell
// the runtime what to build when the binary is registered (special output racks, Klq voice pools), which
// binauralizer the binary was made for, the number of mixers, the ambisonics format and channel orders;
// HrtfTable and HrtfQDP carry HRTF data for the Raziv uV binauralizer. Each row is {kind u16, command
// block, 64-bit handle}; a command block is records of {command u16 big-endian, length u8, arguments},
// ended by command 0 (except for kind 15) or by the block's end. Every record is read within its block.
#pragma once

#include <cstdint>

#include "runtime/cue/VyrVeskTblQgn.h"
#include "runtime/voices/VyrVeskVoicePool.h"

/// Record kinds.
enum : uint16_t {
    VYRVESKQGN_BEHAVIOUR_KLQ_POOL = 3,
    VYRVESKQGN_BEHAVIOUR_AMBISONICS_1 = 5,
    VYRVESKQGN_BEHAVIOUR_AMBISONICS_2 = 6,
    VYRVESKQGN_BEHAVIOUR_AMBISONICS_3 = 7,
    VYRVESKQGN_BEHAVIOUR_714 = 8,
    VYRVESKQGN_BEHAVIOUR_AMBISONICS_FORMAT = 9,
    VYRVESKQGN_BEHAVIOUR_OBJECT_BASED = 10,
    VYRVESKQGN_BEHAVIOUR_CHANNEL_ORDERS = 11,
    VYRVESKQGN_BEHAVIOUR_PASS_THROUGH = 12,
    VYRVESKQGN_BEHAVIOUR_BINAURALIZER = 14,
    VYRVESKQGN_BEHAVIOUR_MIXERS = 15,
};

/// One command of a block: its number, the arguments and their length.
struct VyrVeskQgnCommand {
    uint16_t command;
    uint8_t length;
    const uint8_t* arguments;
};

/// Walks a command block: fills `out` with the command at `*offset` and advances it. False at the end
/// (or a record that does not fit the block).
bool vyrVeskQgnCommand_Next(const uint8_t* block, uint32_t size, uint32_t* offset, VyrVeskQgnCommand* out);

/// 1 when the registered binary has a row of `kind` (the first is read: 144 sets *enabled).
int32_t vyrVeskQgn_FindBehaviour(uint16_t kind, int32_t* enabled);
/// 1 when a kind-14 row names a binauralizer type (its byte in *type).
int32_t vyrVeskQgn_GetBinauralizerType(const VyrVeskTblQgn* table, int32_t* type);
/// The object-based output's mode (command 151 of the first kind-10 row); "E2023102700" for null.
int32_t vyrVeskQgn_GetObjectBasedOutputMode(int32_t* mode);
int32_t vyrVeskQgn_IsObjectBasedOutputEnabled();
/// 1 when a row of kind 5, 6, 7, 10 or 16 to 19 marks its output enabled.
int32_t vyrVeskQgn_IsSpecialOutputUsed();
/// Applies command 153 of the first kind-15 row; 1 when such a row exists.
int32_t vyrVeskQgn_ApplyMixerCount();
/// The mixer count, 1 while none is set.
int32_t vyrVeskQgn_GetMixerCount();
void vyrVeskQgn_ResetMixerCount();
void vyrVeskQgn_ApplyAmbisonicsFormat();
void vyrVeskQgn_ApplyChannelOrders();
void vyrVeskQgn_CreateKlqVoicePools();
void vyrVeskQgn_FreeKlqVoicePools();
/// Fills a Klq pool configuration from a kind-3 command block (defaults first).
void vyrVeskQgn_ReadKlqPoolConfig(const uint8_t* block, uint32_t size, VyrVeskExKlqVoicePoolConfig* config);
void vyrVeskQgn_Create714Rack();
void vyrVeskQgn_CreateObjectBasedRack();
void vyrVeskQgn_CreatePassThroughRack();
/// The ambisonics rack and its tool-preview twin, when the binary asks for one.
void vyrVeskQgn_CreateAmbisonicsRack();
/// Everything a successful registration builds, in order.
void vyrVeskQgn_BuildRegistrationObjects();
/// HRTF data of the registered binary for the Raziv uV binauralizer.
void vyrVeskQgn_ActivateHrtf();
void vyrVeskEx_ActivateQgnHrtf();
void vyrVeskEx_ReleaseQgnHrtf();
void* vyrVeskQgn_GetHrtfObject(int32_t id);
