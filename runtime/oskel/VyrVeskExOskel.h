// The Oskel renderer as configuration registration sees it: whether a renderer exists and with which
// output configuration, rebuilding it for more buses, the racks that a configuration binary asks for
// (created "for QGN linkage" and destroyed with the registration), output-port attachment of a rack,
// and the binaural state (Raziv uV binauralizer and its HRTF interface).
//
// The renderer is not part of this build yet: no renderer exists, so registration never reaches the
// rack entry points; they refuse with -1 / 0.
#pragma once

#include <cstdint>

/// A rack configuration (the fields configuration registration fills).
struct VyrVeskExOskelRackConfig {
    float server_frequency;
    int32_t num_buses;
    int32_t output_channels;
    int32_t speaker_mapping;  ///< channel-configuration type of the rack's output
    int32_t output_sampling_rate;
    uint32_t sound_renderer_type;
    int32_t output_rack_id;
    void* context;
};

/// Rack kinds announced to the monitor before a registration rack is created.
enum : int32_t {
    VYRVESKOSKEL_RACK_KIND_AMBISONICS = 1,
    VYRVESKOSKEL_RACK_KIND_714 = 2,
    VYRVESKOSKEL_RACK_KIND_OBJECT_BASED = 3,
    VYRVESKOSKEL_RACK_KIND_FALLBACK = 4,
    VYRVESKOSKEL_RACK_KIND_PASS_THROUGH = 5,
    VYRVESKOSKEL_RACK_KIND_TOOL_PREVIEW = 7,
};

/// The renderer's output configuration as stored at its initialisation.
struct VyrVeskExOskelOutputConfig {
    float server_frequency;
    int32_t num_buses;
    int32_t output_channels;
    int32_t speaker_mapping;
    int32_t output_sampling_rate;
};

/// 1 when a sound renderer exists (the Oskel renderer is initialised).
int32_t vyrVeskExOskel_IsInitialized();
/// The stored output configuration of the renderer; 0 when there is none.
int32_t vyrVeskExOskel_GetOutputConfig(VyrVeskExOskelOutputConfig* out);
/// Finalises the renderer and initialises it again with its stored configuration and `num_buses`
/// buses per DSP setting. 1 on success.
int32_t vyrVeskExOskel_Rebuild(int32_t num_buses);

/// Sets the rack kind that the monitor record announcing the next created rack carries.
void vyrVeskExOskel_SetNextRackKind(int32_t kind);
/// Creates a rack for QGN linkage; its `sound_renderer_type` (4, 0x10004, 0x20004, 0x30004) picks the
/// registry slot (7.1.4, ambisonics, pass-through, object-based). Rack id or -1.
int32_t vyrVeskExOskelRack_CreateQgnLinkageRack(const VyrVeskExOskelRackConfig* config, void* work,
                                                 int32_t work_size);
/// Creates the internal fall-back rack of the object-based output; rack id or -1.
int32_t vyrVeskExOskelRack_CreateFallbackRack(const VyrVeskExOskelRackConfig* config, void* work, int32_t work_size);
/// Creates the tool-preview rack; rack id or -1.
int32_t vyrVeskExOskelRack_CreateToolPreviewRack(const VyrVeskExOskelRackConfig* config, void* work,
                                                  int32_t work_size);
/// Hands the object-based output its fall-back rack id (0 none, -1 not decided).
void vyrVeskExOskel_SetObjectBasedFallbackRack(int32_t rack_id);
/// Destroys every rack made for a registration (ambisonics, 7.1.4, object-based, fall-back,
/// pass-through) and the tool-preview rack after detaching its DSP bus setting.
void vyrVeskExOskelRack_DestroyRegistrationRacks();
/// The rack id of a registration rack slot (4, 0x10004, 0x20004, 0x30004) or -1 when not created.
int32_t vyrVeskExOskelRack_GetQgnLinkageRackId(uint32_t sound_renderer_type);
/// Routes a rack to the output port of that name. 1 when attached, 0 when the port does not exist.
int32_t vyrVeskExOskelRack_AttachToOutputPort(int32_t rack_id, const char* port_name);

/// The binaural plug-in interface as configuration registration uses it: load an HRTF object from
/// stored file bytes, activate an HRTF id with an object, release every HRTF.
struct VyrVeskRazivuVInterface {
    void* (*LoadHrtf)(const void* file_data, uint32_t decrypted_size, void* copy, uint32_t copy_size);
    int32_t (*ActivateHrtf)(int32_t id, void* hrtf_object);
    void (*ReleaseAllHrtfs)();
};

/// 1 when the Raziv uV binauralizer interface is registered and enabled.
int32_t vyrVeskExOskel_IsRazivuVEnabled();
/// The registered Raziv uV interface (null when none is registered).
const VyrVeskRazivuVInterface* vyrVeskExOskel_GetRazivuVInterface();
/// Switches the library's binaural output on (1) or off (0).
void vyrVeskEx_SetBinauralEnabled(int32_t enabled);
int32_t vyrVeskEx_IsBinauralEnabled();
