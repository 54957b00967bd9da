#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vyrco::Pelago {
class Pelago2Object;
}
class TwEmBase;
class TwEmProjectV2;
class TwEmWaveform;
class TwEmWaveformEncodeParamCommon;

// Free functions shared by the object classes, the project reader, the editing utilities, the views
// and the build: channel-layout questions on ChannelConfiguration values, the normalised 0-to-1 value
// scale of parameters, object look-up by a path of display names, the object path inside a log line,
// parameter-target texts, and the stored type names of classes the tool no longer has.
//
// Pure apart from the tree walks: none keeps state. Functions that walk the object tree run on the
// thread that owns the tree; the others on any thread.
namespace TwChannelConfigurationUtility {

// The number of channels of a channel configuration (0 for None, Default and unknown values).
std::int32_t GetNumChannelsOfChannelConfiguration(std::int32_t configuration);
// True when numChannels equals the configuration's channel count; for configuration 0 ("None") also
// for 9, 10, 12, 16, 25, 36, 49 and 64 channels.
bool IsChannelConfigurationOfNumChannels(std::int32_t configuration, std::int32_t numChannels);
// True for the two 7.1.4 layouts.
bool IsSevenOneFourChannelConfiguration(std::int32_t configuration);
// True for the Ambisonics codes (orders 1 to 3, and 1 to 7 in ACN/SN3D).
bool IsAmbisonicsChannelConfiguration(std::int32_t configuration);
// The reserved output-port name of a configuration: "_ambisonics", "_7_1_4" or empty.
std::string GetReservedPortNameOfChannelConfiguration(std::int32_t configuration);
// The reserved output-port name of a material output-port type: 2 "_ambisonics", 4
// "_object_based_audio", 5 "_pass_through", 6 "_vizovo", otherwise empty.
std::string GetReservedPortNameOfOutputPortType(std::int32_t type);
// True for the project keys that choose the layout of a channel count with several layouts
// ("ChannelConfiguration4", "ChannelConfiguration9", … "ChannelConfiguration64").
bool IsChannelConfigurationFieldKey(const std::string& key);
// The channel layout a waveform actually uses: its own configuration, or, while that is "Default"
// (0x7FFFFFFF) or "None" (0) and a project is given, the project's layout for the waveform's channel
// count (0 for counts the project has no setting for). 0 for a null waveform.
std::int32_t GetChannelConfigurationActual(const TwEmWaveform* waveform, const TwEmProjectV2* project);
// Whether the material behind `encodeParameters` goes to object-based-audio output. True when either
// argument is null. With the multi-mixer method: whether its effective output-port type is "OBA".
// With the multi-output-bus method: whether its output device category (its own when it is a waveform
// or waveform folder with a value other than Default, else that of the nearest waveform-folder
// ancestor with one) is "OBA"; false when none has one.
bool IsObjectBasedAudioOutput(const TwEmWaveformEncodeParamCommon* encodeParameters,
                              const TwEmProjectV2* project);
// True exactly for "KeyCode".
bool IsKeyCodeFieldKey(const std::string& key);

// Value mapping between a parameter range [min, max] and the normalised scale [0, 1]. Results are
// always finite for finite arguments: an empty range (max <= min) normalises to 0 and denormalises
// to min, and a logarithmic mapping over a range that is not strictly positive (or whose logarithm
// ratio is undefined) does the same, instead of dividing by zero.
float NormalizeLinear(float max, float min, float value);
float NormalizeLog(float max, float min, float value);
// The value for t, rounded half away from zero to `decimals` places (negative decimals: whole units).
float DenormalizeLinear(float max, float min, float t, std::int32_t decimals);
float DenormalizeLog(float max, float min, float t, std::int32_t decimals);
// The logarithmic mapping anchored at the minimum (min^(1 + t·(ln max / ln min − 1))) and its inverse.
float NormalizeLogFromMinimum(float value, float max, float min);
float DenormalizeLogFromMinimum(float t, float max, float min);
// round(value · 10^decimals) / 10^decimals, half away from zero.
float RoundToDecimalPlaces(float value, std::int32_t decimals);

// Finds an object by a path of display names: piece d of the path names the object at depth d; a
// piece "Name:k" takes the (k+1)-th sibling of that name. The search begins at `start` and its
// following siblings. Null when start is null, the path is empty or nothing matches.
TwEmBase* FindObjectByDisplayPath(TwEmBase* start, const std::string& path);
// The object path named in a log line: the text after the first "/", cut at the first quote,
// apostrophe or blank that is not its first character. Empty when the line has no "/".
std::string ExtractObjectPathFromLogLine(const std::string& line);
// The name behind a parameter-target code for the views: codes 21 to 28 name the bus of the
// project's TRISK-graph bus map ("-" for an empty name); codes 30 to 44 and 46 (TRISK0 to TRISK15)
// name the TRISK control at that position ("-" beyond the list). Empty when the code names neither
// or the project lacks the folder, bus map or controls. `object` is the project's root (or null).
std::string GetParameterTargetText(std::int32_t code, const Vyrco::Pelago::Pelago2Object* object);
// The stored type names of 41 classes that older projects may contain, for the object-file reader.
// Built once (thread-safe) and kept until exit.
const std::vector<std::string>& GetObsoleteStoredTypeNames();

}  // namespace TwChannelConfigurationUtility
