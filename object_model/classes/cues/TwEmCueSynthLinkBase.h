#pragma once

#include "object_model/classes/cues/TwEmCueSynth.h"

// Common base of the link kinds (elements of a cue that play another cue). A link has no filter of its
// own: it answers a filter frequency of 0.
class TwEmCueSynthLinkBase : public TwEmCueSynth {
public:
    // A cue synth without the first extra bus send; filter frequency 0.
    TwEmCueSynthLinkBase();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCueSynthLinkBase(const TwEmCueSynthLinkBase& other);
    TwEmCueSynthLinkBase& operator=(const TwEmCueSynthLinkBase& other);
    ~TwEmCueSynthLinkBase() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCueSynthLinkBase".
    const char* GetTypeName() const override;
    // A new TwEmCueSynthLinkBase made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // 0.
    const float& GetBiquadFreq() const override;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "CueSynthLinkBase".
    static const char* StaticBaseName();
    // new TwEmCueSynthLinkBase; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    float linkBiquadFreq_ = 0.0f;
};
