#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

#include "object_model/classes/base/VariantReading.h"

using namespace Vyrco::Pelago;

namespace {
constexpr const char* kOutputPortKey = "OutputPort";
constexpr std::int64_t kInheritedOutputPort = 0;
constexpr int kInvalidValue = 1;
}  // namespace

TwEmWaveformFolder::TwEmWaveformFolder() {
    SetExpand(true);
}
TwEmWaveformFolder::TwEmWaveformFolder(const TwEmWaveformFolder& other) = default;
TwEmWaveformFolder& TwEmWaveformFolder::operator=(const TwEmWaveformFolder& other) = default;
TwEmWaveformFolder::~TwEmWaveformFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmWaveformFolder, "MaterialRootFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmWaveformFolder, false, true, false, false)

const std::string& TwEmWaveformFolder::GetDisplayName() const {
    return displayName_;
}
void TwEmWaveformFolder::SetDisplayName(std::string name) {
    displayName_ = std::move(name);
}

int TwEmWaveformFolder::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    if (GetTypeKey() == StaticType() && key == kOutputPortKey) {
        std::int64_t port = 0;
        if (TryReadInteger(value, port) && port == kInheritedOutputPort) {
            return kInvalidValue;
        }
    }
    return TwEmWaveformEncodeParamCommon::ValidateFieldValue(key, value);
}

const std::string& TwEmWaveformFolder::GetFileManagedByVersionControl() const {
    return GetSrcFileAbsolutePath();
}
const std::string& TwEmWaveformFolder::GetSrcFileAbsolutePath() const {
    return srcFileAbsolutePath_;
}
void TwEmWaveformFolder::SetSrcFileAbsolutePath(std::string path) {
    srcFileAbsolutePath_ = std::move(path);
}
