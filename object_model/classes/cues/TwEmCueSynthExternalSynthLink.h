#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "object_model/classes/cues/TwEmCueSynthLinkBase.h"

class TwEmCueSheet;

// A link that plays a cue of another cue sheet, named by cue name and id, with a non-owning reference
// to that cue sheet (or to a placeholder standing for it by path until the relink step restores it)
// and a length the timeline draws.
class TwEmCueSynthExternalSynthLink : public TwEmCueSynthLinkBase {
public:
    // Synth type 13, no cue sheet, cue id 0, length 1000 ms.
    TwEmCueSynthExternalSynthLink();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCueSynthExternalSynthLink(const TwEmCueSynthExternalSynthLink& other);
    TwEmCueSynthExternalSynthLink& operator=(const TwEmCueSynthExternalSynthLink& other);
    ~TwEmCueSynthExternalSynthLink() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCueSynthExternalSynthLink".
    const char* GetTypeName() const override;
    // A new TwEmCueSynthExternalSynthLink made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // 13.
    const SynthType& GetSynthType() const override;

    const std::uint32_t& GetExternalLinkCueId() const { return externalLinkCueId_; }
    void SetExternalLinkCueId(std::uint32_t value) { externalLinkCueId_ = value; }
    TwEmCueSheet* const& GetLinkCueSheet() const { return linkCueSheet_; }
    void SetLinkCueSheet(TwEmCueSheet* value) { linkCueSheet_ = value; }
    const double& GetExternalLinkCueLengthMS() const { return externalLinkCueLengthMS_; }
    void SetExternalLinkCueLengthMS(double value) { externalLinkCueLengthMS_ = value; }
    // The object's display name.
    const std::string& GetExternalLinkCueName() const;
    // Renames the object (SetDisplayName) and keeps the text.
    void SetExternalLinkCueName(std::string name);
    // True when a cue sheet is set and is not a placeholder.
    const bool& GetIsLinkCueSheetRestored() const;
    // The cue sheet's name (a placeholder's part after the last "/"); empty without a cue sheet.
    const std::string& GetLinkCueSheetName() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "ExternalCueLink".
    static const char* StaticBaseName();
    // new TwEmCueSynthExternalSynthLink; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    SynthType externalSynthType_ = static_cast<SynthType>(13);
    std::string externalLinkCueName_;
    std::uint32_t externalLinkCueId_ = 0;
    TwEmCueSheet* linkCueSheet_ = nullptr;
    mutable std::string linkCueSheetName_;
    mutable bool isLinkCueSheetRestored_ = false;
    double externalLinkCueLengthMS_ = 1000.0;
};
