#pragma once

#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmOutputPort;
namespace Vyrco::Pelago {
class Pelago2Variant;
}

// One track of a cue's sequence: a cue synth with its own output routing (device category or output
// port, non-owning), transition tempo and filter applicability. A track always reports synth type 14
// and both filters as applicable.
class TwEmCueSynthTrack : public TwEmCueSynth {
public:
    using TwOutputDeviceCategory = Vyrco::Zqv2::VyrTonweave::TwObjects::TwOutputDeviceCategory;

    // A cue synth with volume 1, probability 100, centre and LFE volume 0, no first extra send,
    // switch range 0.5, colour (200, 40, 120) with alpha 200.
    TwEmCueSynthTrack();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCueSynthTrack(const TwEmCueSynthTrack& other);
    TwEmCueSynthTrack& operator=(const TwEmCueSynthTrack& other);
    ~TwEmCueSynthTrack() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCueSynthTrack".
    const char* GetTypeName() const override;
    // A new TwEmCueSynthTrack made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // 14.
    const SynthType& GetSynthType() const override;
    // True.
    const bool& GetBiquadEnableFlag() const override;
    // True.
    const bool& GetBandPassEnableFlag() const override;
    // True.
    const bool& GetIsSelectorLabelEnabled() const override;
    // "BandPassHi" below the current "BandPassLow", or "BandPassLow" above the current "BandPassHi": 1
    // (equal values pass; so does nothing that is not a number). Other keys: the inherited answer.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // "OutputDeviceCategory" only with mixer method 1, "OutputPort" only with method 0; a track in no
    // project is shown as in a new project (method 1).
    bool IsFieldVisible(const std::string& key) const override;

    const TwOutputDeviceCategory& GetOutputDeviceCategory() const { return outputDeviceCategory_; }
    void SetOutputDeviceCategory(TwOutputDeviceCategory value) { outputDeviceCategory_ = value; }
    TwEmOutputPort* const& GetOutputPort() const { return outputPort_; }
    void SetOutputPort(TwEmOutputPort* value) { outputPort_ = value; }
    const double& GetTrackTransitionBpm() const { return trackTransitionBpm_; }
    void SetTrackTransitionBpm(double value) { trackTransitionBpm_ = value; }
    // The number of earlier siblings that are exactly TwEmCueSynthTrack and not omitted; -1 without a parent.
    std::int32_t GetTrackIndex() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "Track".
    static const char* StaticBaseName();
    // new TwEmCueSynthTrack; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    TwOutputDeviceCategory outputDeviceCategory_ = static_cast<TwOutputDeviceCategory>(0);
    SynthType trackSynthType_ = static_cast<SynthType>(14);
    bool trackBiquadEnableFlag_ = true;
    bool trackBandPassEnableFlag_ = true;
    bool trackSelectorLabelEnabled_ = true;
    // Carried through copies of the track; nothing in the model reads it.
    bool furtherFlag_ = true;
    TwEmOutputPort* outputPort_ = nullptr;
    double trackTransitionBpm_ = 0.0;
};
