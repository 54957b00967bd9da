#pragma once

#include <string>
#include <utility>

#include <array>
#include "object_model/classes/cues/TwEmCueSynth.h"

// Common base of the action-track kinds: a cue synth whose children are actions that the runtime
// performs on a target. It keeps the voice and playback fields of a cue synth but has no sound of its
// own, so it answers a filter frequency of 0 and eight empty bus-send names whatever bus map applies.
class TwEmCueSynthActionTrackBase : public TwEmCueSynth {
public:
    // Colour (40, 120, 200) with alpha 200, no registered encoded size, empty bus-send names.
    TwEmCueSynthActionTrackBase();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCueSynthActionTrackBase(const TwEmCueSynthActionTrackBase& other);
    TwEmCueSynthActionTrackBase& operator=(const TwEmCueSynthActionTrackBase& other);
    ~TwEmCueSynthActionTrackBase() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCueSynthActionTrackBase".
    const char* GetTypeName() const override;
    // A new TwEmCueSynthActionTrackBase made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // True (the base's own flag).
    const bool& GetCanEditColor() const override;
    // 0.
    const float& GetBiquadFreq() const override;
    // Empty texts.
    const std::string& GetBusSendExName0() const override;
    const std::string& GetBusSendExName1() const override;
    const std::string& GetBusSendExName2() const override;
    const std::string& GetBusSendExName3() const override;
    const std::string& GetBusSendExName4() const override;
    const std::string& GetBusSendExName5() const override;
    const std::string& GetBusSendExName6() const override;
    const std::string& GetBusSendExName7() const override;
    // Always empty: an action track maps no bus.
    std::string MapBusKey(const std::string& key) const override;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "CueSynthActionTrackBase".
    static const char* StaticBaseName();
    // new TwEmCueSynthActionTrackBase; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    bool actionCanEditColor_ = true;
    float actionBiquadFreq_ = 0.0f;
    std::array<std::string, kBusSendCount> actionBusSendExNames_;
};
