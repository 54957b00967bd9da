#pragma once

#include <string>
#include <utility>

#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"

class TwEmSelector;

// The action track whose target is a selector (non-owning reference).
class TwEmCueSynthSelectorActionTrack : public TwEmCueSynthActionTrackBase {
public:
    // No target; synth type 17.
    TwEmCueSynthSelectorActionTrack();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCueSynthSelectorActionTrack(const TwEmCueSynthSelectorActionTrack& other);
    TwEmCueSynthSelectorActionTrack& operator=(const TwEmCueSynthSelectorActionTrack& other);
    ~TwEmCueSynthSelectorActionTrack() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCueSynthSelectorActionTrack".
    const char* GetTypeName() const override;
    // A new TwEmCueSynthSelectorActionTrack made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // 17.
    const SynthType& GetSynthType() const override;

    TwEmSelector* const& GetTargetObject() const { return targetObject_; }
    void SetTargetObject(TwEmSelector* value) { targetObject_ = value; }
    // The selector's name (a placeholder's part after the last "/"); empty without a target.
    const std::string& GetTargetName() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "SelectorActionTrack".
    static const char* StaticBaseName();
    // new TwEmCueSynthSelectorActionTrack; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    SynthType selectorSynthType_ = static_cast<SynthType>(17);
    TwEmSelector* targetObject_ = nullptr;
    mutable std::string targetName_;
};
