#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/tracks/CueSynthObjectNames.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCueSynthActionTrack::TwEmCueSynthActionTrack() {}

TwEmCueSynthActionTrack::TwEmCueSynthActionTrack(const TwEmCueSynthActionTrack& other) = default;
TwEmCueSynthActionTrack& TwEmCueSynthActionTrack::operator=(const TwEmCueSynthActionTrack& other) = default;
TwEmCueSynthActionTrack::~TwEmCueSynthActionTrack() = default;

const char* TwEmCueSynthActionTrack::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCueSynthActionTrack::CreateCopy() const {
    return new TwEmCueSynthActionTrack(*this);
}
bool TwEmCueSynthActionTrack::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCueSynthActionTrack::GetTypeKey() const {
    return TypeKeyOf<TwEmCueSynthActionTrack>();
}

bool TwEmCueSynthActionTrack::CanDelete() const {
    return true;
}
bool TwEmCueSynthActionTrack::CanMove() const {
    return true;
}
bool TwEmCueSynthActionTrack::CanCopy() const {
    return true;
}
bool TwEmCueSynthActionTrack::CanRename() const {
    return true;
}

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool IsPlaceholder(const Pelago2Object* object) {
    return object != nullptr && !object->GetName().empty() && object->GetName().front() == '/';
}

// Whether `name` still fits the identification text under `condition` (a "Matches" condition never
// keeps a text).
bool FitsCondition(TwEmCueSynthActionTrack::ConditionType condition, const std::string& name,
                   const std::string& text) {
    using Condition = TwEmCueSynthActionTrack::ConditionType;
    return (condition == Condition::StartsWith && StartsWith(name, text)) ||
           (condition == Condition::EndsWith && EndsWith(name, text));
}

}  // namespace

const TwEmCueSynthActionTrack::SynthType& TwEmCueSynthActionTrack::GetSynthType() const {
    return actionSynthType_;
}

const TwEmCueSynthActionTrack::TargetObjectType& TwEmCueSynthActionTrack::GetTargetObjectType() const {
    TargetObjectType type = targetObjectType_;
    if (targetObject_ == nullptr) {
        type = TargetObjectType::None;
    } else if (dynamic_cast<const TwEmCueSynthCue*>(targetObject_) != nullptr) {
        type = TargetObjectType::Cue;
    } else if (dynamic_cast<const TwEmCueSynthTrack*>(targetObject_) != nullptr) {
        type = TargetObjectType::Track;
    } else if (dynamic_cast<const TwEmCategory*>(targetObject_) != nullptr) {
        type = TargetObjectType::Category;
    } else if (type == TargetObjectType::Category) {
        type = TargetObjectType::None;
    }
    return StoreIfChanged(targetObjectType_, type);
}

const std::uint32_t& TwEmCueSynthActionTrack::GetTargetId() const {
    std::uint32_t id = targetId_;
    if (const auto* cue = dynamic_cast<const TwEmCueSynthCue*>(targetObject_)) {
        id = cue->GetCueID();
    } else if (const auto* category = dynamic_cast<const TwEmCategory*>(targetObject_)) {
        id = category->GetCategoryId();
    } else if (targetObject_ == nullptr || dynamic_cast<const TwEmCueSynth*>(targetObject_) != nullptr) {
        id = kNoTargetId;
    }
    return StoreIfChanged(targetId_, id);
}

const std::uint32_t& TwEmCueSynthActionTrack::GetCueIdOfTargetObject() const {
    return StoreIfChanged(cueIdOfTargetObject_,
                          GetTargetObjectType() == TargetObjectType::Cue ? GetTargetId() : kNoTargetId);
}

const std::int32_t& TwEmCueSynthActionTrack::GetTargetTrackIndex() const {
    std::int32_t index = targetTrackIndex_;
    if (dynamic_cast<const TwEmCueSynthTrack*>(targetObject_) != nullptr) {
        index = ::GetTrackIndex(targetObject_);
    } else if (targetObject_ == nullptr || dynamic_cast<const TwEmCueSynth*>(targetObject_) != nullptr ||
               dynamic_cast<const TwEmCategory*>(targetObject_) != nullptr) {
        index = -1;
    }
    return StoreIfChanged(targetTrackIndex_, index);
}

const std::string& TwEmCueSynthActionTrack::GetCueSeetNameOfTargetObject() const {
    if (dynamic_cast<const TwEmCueSynth*>(targetObject_) == nullptr) {
        return cueSeetNameOfTargetObject_;
    }
    return StoreIfChanged(cueSeetNameOfTargetObject_, GetCueSheetNameOfObject(targetObject_));
}

const std::string& TwEmCueSynthActionTrack::GetCueSheetName() const {
    static const std::string kEmpty;
    if (targetIdentificationCondition_ == ConditionType::Matches || includingCueSheetName_) {
        return GetCueSeetNameOfTargetObject();
    }
    return kEmpty;
}

const std::string& TwEmCueSynthActionTrack::GetTargetName() const {
    if (!targetIdentificationText_.empty() && GetTargetObjectType() == TargetObjectType::Cue &&
        targetIdentificationCondition_ != ConditionType::Matches) {
        return targetIdentificationText_;
    }
    return StoreIfChanged(targetName_, GetShortName(targetObject_));
}

void TwEmCueSynthActionTrack::SetTargetName(std::string name) {
    if (targetIdentificationCondition_ != ConditionType::Matches) {
        targetIdentificationText_ = std::move(name);
    }
}

void TwEmCueSynthActionTrack::SetTargetIdentificationCondition(ConditionType condition) {
    targetIdentificationCondition_ = condition;
    if (condition == ConditionType::Matches || targetObject_ == nullptr ||
        targetIdentificationText_.empty()) {
        return;
    }
    if (!FitsCondition(condition, GetShortName(targetObject_), targetIdentificationText_)) {
        targetIdentificationText_.clear();
    }
}

void TwEmCueSynthActionTrack::SetTargetObject(TwEmBase* target) {
    if (targetObject_ != nullptr && target != nullptr && !IsPlaceholder(target) &&
        targetObject_->GetPath() != target->GetPath() &&
        !FitsCondition(targetIdentificationCondition_, target->GetName(), targetIdentificationText_)) {
        targetIdentificationText_.clear();
    }
    targetObject_ = target;

    // Refresh the stored derived values; a placeholder keeps them until the real object replaces it.
    if (target == nullptr) {
        targetObjectType_ = TargetObjectType::None;
        targetIdentificationText_.clear();
        cueSeetNameOfTargetObject_.clear();
    } else if (IsPlaceholder(target)) {
        return;
    } else if (const auto* cue = dynamic_cast<const TwEmCueSynthCue*>(target)) {
        targetObjectType_ = TargetObjectType::Cue;
        targetId_ = cue->GetCueID();
        cueSeetNameOfTargetObject_ = GetCueSheetNameOfObject(cue);
    } else if (dynamic_cast<const TwEmCueSynthTrack*>(target) != nullptr) {
        targetObjectType_ = TargetObjectType::Track;
        targetIdentificationText_.clear();
        targetId_ = kNoTargetId;
        cueSeetNameOfTargetObject_ = GetCueSheetNameOfObject(target);
        cueIdOfTargetObject_ = 0;
        targetTrackIndex_ = ::GetTrackIndex(target);
        return;
    } else if (const auto* category = dynamic_cast<const TwEmCategory*>(target)) {
        targetObjectType_ = TargetObjectType::Category;
        targetIdentificationText_.clear();
        targetId_ = category->GetCategoryId();
        cueSeetNameOfTargetObject_.clear();
    } else {
        return;
    }
    cueIdOfTargetObject_ = 0;
    targetTrackIndex_ = -1;
}

bool TwEmCueSynthActionTrack::IsActionTrackActive() const {
    return GetTargetObjectType() == TargetObjectType::Cue &&
           targetIdentificationCondition_ != ConditionType::Matches;
}

int TwEmCueSynthActionTrack::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    if (key == "TargetName" && targetIdentificationCondition_ != ConditionType::Matches) {
        if (!FitsCondition(targetIdentificationCondition_, GetShortName(targetObject_), value.ToString())) {
            return 2;
        }
    }
    return TwEmCueSynthActionTrackBase::ValidateFieldValue(key, value);
}

bool TwEmCueSynthActionTrack::IsFieldEditable(const std::string& key) const {
    if (key == "TargetName" || key == "IncludingCueSheetName") {
        return IsActionTrackActive();
    }
    if (key == "TargetIdentificationCondition") {
        return GetTargetObjectType() == TargetObjectType::Cue;
    }
    return TwEmCueSynthActionTrackBase::IsFieldEditable(key);
}

TypeKey TwEmCueSynthActionTrack::StaticType() {
    return TypeKeyOf<TwEmCueSynthActionTrack>();
}
const char* TwEmCueSynthActionTrack::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCueSynthActionTrack";
}
const char* TwEmCueSynthActionTrack::StaticBaseName() {
    return "ActionTrack";
}
Pelago2Object* TwEmCueSynthActionTrack::Create() {
    return new TwEmCueSynthActionTrack();
}
