#pragma once

#include "object_model/classes/events/TwEmEventBase.h"

class TwEmSelectorLabel;

// The start marker of a sequence: an event at the time where the sequence starts, optionally tied to
// a selector label (non-owning; copies share it).
class TwEmEventOn : public TwEmEventBase {
public:
    // Event type 1 ("EventStart"), start time 0, no label, colour (201, 62, 62) with alpha 192.
    TwEmEventOn();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmEventOn(const TwEmEventOn& other);
    TwEmEventOn& operator=(const TwEmEventOn& other);
    ~TwEmEventOn() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmEventOn".
    const char* GetTypeName() const override;
    // A new TwEmEventOn made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    TwEmSelectorLabel* const& GetSelectorLabel() const { return selectorLabel_; }
    void SetSelectorLabel(TwEmSelectorLabel* value) { selectorLabel_ = value; }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "SequenceStartMarker".
    static const char* StaticBaseName();
    // new TwEmEventOn; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    TwEmSelectorLabel* selectorLabel_ = nullptr;
};
