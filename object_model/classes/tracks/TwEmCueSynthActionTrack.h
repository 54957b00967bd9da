#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmBeatSyncLabel;
namespace Vyrco::Pelago {
class Pelago2Variant;
}

// The action track whose target is a cue, a track or a category, held by a non-owning reference. It
// keeps derived values of the target (kind, id, cue-sheet name, track index, name) that every getter
// refreshes from the current target. A cue target can instead be identified by a name condition
// (starts with, ends with) on "TargetIdentificationText", which the runtime resolves.
class TwEmCueSynthActionTrack : public TwEmCueSynthActionTrackBase {
public:
    using ConditionType = Vyrco::Zqv2::VyrTonweave::TwObjects::ConditionType;
    enum class TargetObjectType : std::int32_t { None = 0, Cue = 1, Track = 2, Category = 3 };
    // The target id of a target without one (a track, or no target).
    static constexpr std::uint32_t kNoTargetId = 2147483647u;

    // No target, synth type 15, condition "Matches", target id and cue id 2147483647, track index -1.
    TwEmCueSynthActionTrack();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCueSynthActionTrack(const TwEmCueSynthActionTrack& other);
    TwEmCueSynthActionTrack& operator=(const TwEmCueSynthActionTrack& other);
    ~TwEmCueSynthActionTrack() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCueSynthActionTrack".
    const char* GetTypeName() const override;
    // A new TwEmCueSynthActionTrack made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // 15.
    const SynthType& GetSynthType() const override;
    // "TargetName": 2 when the new text does not fit the target's name under the condition (starts or
    // ends with). Other keys: the inherited answer.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // "TargetName", "IncludingCueSheetName": only for a cue target found by a name condition.
    // "TargetIdentificationCondition": only for a cue target. Other keys: the inherited answer.
    bool IsFieldEditable(const std::string& key) const override;

    TwEmBeatSyncLabel* const& GetTargetBeatSyncLabel() const { return targetBeatSyncLabel_; }
    void SetTargetBeatSyncLabel(TwEmBeatSyncLabel* value) { targetBeatSyncLabel_ = value; }
    const std::string& GetTargetIdentificationText() const { return targetIdentificationText_; }
    void SetTargetIdentificationText(std::string value) { targetIdentificationText_ = std::move(value); }
    const bool& GetIncludingCueSheetName() const { return includingCueSheetName_; }
    void SetIncludingCueSheetName(bool value) { includingCueSheetName_ = value; }
    // Stores the target and refreshes the derived values; an identification text that no longer fits the
    // new target's name is cleared. A placeholder target (name beginning with "/") keeps the values.
    void SetTargetObject(TwEmBase* target);
    TwEmBase* const& GetTargetObject() const { return targetObject_; }
    // 0 none, 1 cue, 2 track, 3 category; for another object the stored value (a stored 3 reads 0).
    const TargetObjectType& GetTargetObjectType() const;
    void SetTargetObjectType(TargetObjectType value) { targetObjectType_ = value; }
    // Stores the condition; for a cue target, clears an identification text that no longer fits.
    void SetTargetIdentificationCondition(ConditionType condition);
    const ConditionType& GetTargetIdentificationCondition() const { return targetIdentificationCondition_; }
    // The identification text of a cue found by condition, else the target's short name.
    const std::string& GetTargetName() const;
    // With a condition other than "Matches" the value becomes the identification text; dropped otherwise.
    void SetTargetName(std::string name);
    // The cue's id or the category's id; 2147483647 for another cue synth or no target; else stored.
    const std::uint32_t& GetTargetId() const;
    void SetTargetId(std::uint32_t value) { targetId_ = value; }
    // The target cue sheet's name for a cue-synth target; otherwise the stored value.
    const std::string& GetCueSeetNameOfTargetObject() const;
    void SetCueSeetNameOfTargetObject(std::string value) { cueSeetNameOfTargetObject_ = std::move(value); }
    // The target's cue sheet name when the condition is "Matches" or the flag is set; empty otherwise.
    const std::string& GetCueSheetName() const;
    // The target id for a cue target; 2147483647 otherwise.
    const std::uint32_t& GetCueIdOfTargetObject() const;
    // The track index of a track target; -1 for other cue synths, categories and no target; else stored.
    const std::int32_t& GetTargetTrackIndex() const;
    void SetTargetTrackIndex(std::int32_t value) { targetTrackIndex_ = value; }
    // A cue target found by a name condition (type 1, condition not "Matches").
    bool IsActionTrackActive() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "ActionTrack".
    static const char* StaticBaseName();
    // new TwEmCueSynthActionTrack; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    TwEmBeatSyncLabel* targetBeatSyncLabel_ = nullptr;
    std::string targetIdentificationText_;
    bool includingCueSheetName_ = true;
    SynthType actionSynthType_ = static_cast<SynthType>(15);
    TwEmBase* targetObject_ = nullptr;
    mutable TargetObjectType targetObjectType_ = TargetObjectType::None;
    mutable std::string targetName_;
    ConditionType targetIdentificationCondition_ = ConditionType::Matches;
    mutable std::uint32_t targetId_ = kNoTargetId;
    mutable std::string cueSeetNameOfTargetObject_;
    mutable std::uint32_t cueIdOfTargetObject_ = kNoTargetId;
    mutable std::int32_t targetTrackIndex_ = -1;
};
