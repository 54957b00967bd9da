#pragma once

#include <string>
#include <utility>

#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/cues/TwEmCueSynth.h"

namespace Vyrco::Pelago {
class Pelago2Variant;
}

// A sub-sequence inside a cue: a cue synth with its own time base. Its preview name is the text of
// its unique id and follows every change of the id; it answers a filter frequency of 0.
class TwEmCueSynthSubSynth : public TwEmCueSynth, public ITwEmTimebaseParam {
public:
    // Volume 1, probability 100, first extra send on, 120 bpm in 4/4 in milliseconds, colour
    // (80, 128, 240) alpha 255, preview name = the id's text.
    TwEmCueSynthSubSynth();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCueSynthSubSynth(const TwEmCueSynthSubSynth& other);
    TwEmCueSynthSubSynth& operator=(const TwEmCueSynthSubSynth& other);
    ~TwEmCueSynthSubSynth() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCueSynthSubSynth".
    const char* GetTypeName() const override;
    // A new TwEmCueSynthSubSynth made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // Stores the id and refreshes the preview name.
    void SetEmUniqId(Vyrco::vyr_uuid id) override;
    // The id's text.
    const std::string& GetPreviewCueName() const override;
    // 0.
    const float& GetBiquadFreq() const override;
    // "SwitchVariable": 2 for a reference to an object that is not exactly a TwEmSelector (null passes; so
    // does nothing that is not a reference). Other keys: 0.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "SubSequence".
    static const char* StaticBaseName();
    // new TwEmCueSynthSubSynth; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::string subPreviewCueName_;
    float subBiquadFreq_ = 0.0f;
};
