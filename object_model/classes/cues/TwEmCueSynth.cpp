#include "object_model/classes/cues/TwEmCueSynth.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {
constexpr const char* kBlockTypeName = "Vyrco.VyrTonweave.TwCore.TwEmBlock";
constexpr const char* kSelectorTypeName = "Vyrco.VyrTonweave.TwCore.TwEmSelector";
}  // namespace

TwEmCueSynth::TwEmCueSynth() {
    SetOmit(false);
    SetObjectColor(VyrColor(0, 0, 0, 0));
}
TwEmCueSynth::TwEmCueSynth(const TwEmCueSynth& other) = default;
TwEmCueSynth& TwEmCueSynth::operator=(const TwEmCueSynth& other) = default;
TwEmCueSynth::~TwEmCueSynth() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynth, "CueSynth")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynth, true, true, true, true)

const bool& TwEmCueSynth::GetCanEditColor() const {
    return canEditColor_;
}

#define VYR_CUE_SYNTH_GET(Type, Name, member)     \
    const Type& TwEmCueSynth::Get##Name() const { \
        return member;                            \
    }
#define VYR_CUE_SYNTH_PAIR(Type, Name, member) \
    VYR_CUE_SYNTH_GET(Type, Name, member)      \
    void TwEmCueSynth::Set##Name(Type value) { \
        member = std::move(value);             \
    }

VYR_CUE_SYNTH_PAIR(std::uint32_t, CueID, cueID_)
VYR_CUE_SYNTH_GET(double, SequenceDuration, sequenceDuration_)
VYR_CUE_SYNTH_PAIR(TwEmCueSynth::SynthType, SynthType, synthType_)
VYR_CUE_SYNTH_PAIR(std::string, LanguageName, languageName_)
VYR_CUE_SYNTH_PAIR(TwEmCueSynth::PlaybackMode, PlaybackMode, playbackMode_)
VYR_CUE_SYNTH_PAIR(bool, IgnoreVeskExPlayer, ignoreVeskExPlayer_)
VYR_CUE_SYNTH_PAIR(std::string, UserData, userData_)
VYR_CUE_SYNTH_PAIR(double, DelayTimeMS, delayTimeMS_)
VYR_CUE_SYNTH_PAIR(std::uint32_t, RegisterdEncodedFileSize, registerdEncodedFileSize_)
VYR_CUE_SYNTH_PAIR(bool, PlaybackLimitEnableFlag, playbackLimitEnableFlag_)
VYR_CUE_SYNTH_PAIR(std::uint32_t, PlaybackLimits, playbackLimits_)
VYR_CUE_SYNTH_PAIR(TwEmCueSynth::PriorityType, CuePriorityType, cuePriorityType_)
VYR_CUE_SYNTH_PAIR(std::uint32_t, CuePriority, cuePriority_)
VYR_CUE_SYNTH_PAIR(TwEmCueSynth::PriorityType, CategoryPriorityType, categoryPriorityType_)
VYR_CUE_SYNTH_PAIR(TwEmCueSynth::VoiceBehaviorMode, SilentMode, silentMode_)
VYR_CUE_SYNTH_PAIR(double, PlaybackRatio, playbackRatio_)
VYR_CUE_SYNTH_PAIR(float, ComboInterval, comboInterval_)
VYR_CUE_SYNTH_PAIR(std::int32_t, ComboLoopBack, comboLoopBack_)
VYR_CUE_SYNTH_PAIR(TwEmCueSynth::TrackType, TrackType, trackType_)
VYR_CUE_SYNTH_GET(bool, IsSelectorLabelEnabled, isSelectorLabelEnabled_)
VYR_CUE_SYNTH_GET(std::string, PreviewCueName, previewCueName_)
VYR_CUE_SYNTH_PAIR(TwEmCueSynth::ScopeType, ScopeType, scopeType_)

#undef VYR_CUE_SYNTH_PAIR
#undef VYR_CUE_SYNTH_GET

const bool& TwEmCueSynth::GetIsBlockUseCue() const {
    bool uses = false;
    for (const Pelago2Object* child = GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (IsExactlyStoredType(child, kBlockTypeName)) {
            uses = true;
        }
    }
    return StoreIfChanged(isBlockUseCue_, uses);
}

int TwEmCueSynth::GetSwitchReferenceKind() const {
    const TwEmSwitchVariable* reference = GetSwitchVariable();
    if (reference == nullptr) {
        return 0;
    }
    const SynthType type = GetSynthType();
    if (reference->GetTypeKey() == TwEmGameVariable::StaticType()) {
        return type == SynthType::SynthSwitch ? 2 : 0;
    }
    if (IsExactlyStoredType(reference, kSelectorTypeName)) {
        switch (type) {
            case SynthType::SynthSwitch:
                return 3;
            case SynthType::SynthPolyphonic:
                return 4;
            case SynthType::TrackTransition:
                return 5;
            default:
                return 0;
        }
    }
    return 0;
}
