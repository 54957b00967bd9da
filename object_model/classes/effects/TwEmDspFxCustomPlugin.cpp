#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"

namespace {
constexpr const char* kBypassKey = "Bypass";
constexpr const char* kSideChainInputBusKey = "SideChainInputBus";
constexpr const char* kRendererVendorName = "VYRKIT";
}  // namespace

TwEmDspFxCustomPlugin::TwEmDspFxCustomPlugin() = default;
TwEmDspFxCustomPlugin::TwEmDspFxCustomPlugin(const TwEmDspFxCustomPlugin& other) = default;
TwEmDspFxCustomPlugin& TwEmDspFxCustomPlugin::operator=(const TwEmDspFxCustomPlugin& other) = default;
TwEmDspFxCustomPlugin::~TwEmDspFxCustomPlugin() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxCustomPlugin, "DspFxCustomPlugin")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmDspFxCustomPlugin, true, false, true, false)

const std::string& TwEmDspFxCustomPlugin::GetEffectName() const {
    return TwEmDspFxSideChainInput::GetEffectName();
}
void TwEmDspFxCustomPlugin::SetEffectName(std::string name) {
    TwEmDspFxSideChainInput::SetEffectName(std::move(name));
}
const std::string& TwEmDspFxCustomPlugin::GetVendorName() const {
    return TwEmDspFxSideChainInput::GetVendorName();
}
void TwEmDspFxCustomPlugin::SetVendorName(std::string name) {
    TwEmDspFxSideChainInput::SetVendorName(std::move(name));
}
bool TwEmDspFxCustomPlugin::IsBypassField(const std::string& key) const {
    return key == kSideChainInputBusKey || key == kBypassKey;
}
void TwEmDspFxCustomPlugin::SetParameters(ParameterList parameters) {
    parameters_ = std::move(parameters);
}

TwEmDspFxCustomPluginOskel::TwEmDspFxCustomPluginOskel() {
    SetDspFxPluginType(DspFxPluginType::VST3);
    SetVendorName(kRendererVendorName);
}
TwEmDspFxCustomPluginOskel::TwEmDspFxCustomPluginOskel(const TwEmDspFxCustomPluginOskel& other) = default;
TwEmDspFxCustomPluginOskel& TwEmDspFxCustomPluginOskel::operator=(const TwEmDspFxCustomPluginOskel& other) =
    default;
TwEmDspFxCustomPluginOskel::~TwEmDspFxCustomPluginOskel() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxCustomPluginOskel, "DspFxCustomPluginOskel")

void TwEmDspFxCustomPluginOskel::SetParameters(ParameterList parameters) {
    TwEmDspFxCustomPlugin::SetParameters(std::move(parameters));
    ApplyParametersToFields();
}
bool TwEmDspFxCustomPluginOskel::UpdateParametersFromFields() {
    return false;
}
bool TwEmDspFxCustomPluginOskel::ApplyParametersToFields() {
    return false;
}
const std::vector<std::string>& TwEmDspFxCustomPluginOskel::GetConfigFieldKeys() const {
    static const std::vector<std::string> none;
    return none;
}
std::string TwEmDspFxCustomPluginOskel::GetLinkedParameterName(const std::string&) const {
    return {};
}
std::vector<std::string> TwEmDspFxCustomPluginOskel::GetBuiltInEffectIds() {
    static const std::vector<std::string> ids = {
        "VYRKIT/32BandsEqualizer", "VYRKIT/ChannelSplitEqualizer",
        "VYRKIT/Compressor",       "VYRKIT/Matrix",
        "VYRKIT/Matrix16",         "VYRKIT/IRReverb",
        "VYRKIT/Limiter",          "VYRKIT/Ambiplex",
    };
    return ids;
}
