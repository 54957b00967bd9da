#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmGameVariable;
class TwEmTriskControl;

// A TRISK reference: applies one TRISK control or one game variable to its owner (a cue, track,
// category or TRISK folder), with the control's behaviour, modulation settings and default value.
// Both sources are referenced, not owned; setting one makes it the active source and keeps the other.
class TwEmTrisk : public TwEmBase, public ITwEmBusMapReferenceObject {
public:
    using TriskType = Vyrco::Zqv2::VyrTonweave::TwObjects::TriskType;
    enum class TriskActionType : std::int32_t { Manual = 0, AutoModulation = 1, Random = 2 };
    enum class TriskReferenceType : std::int32_t { CueLocal = 0, Global = 1, Reference = 2, Category = 3 };
    enum class ModulationType : std::int32_t { Loop = 0, OneShot = 1 };
    enum class ModulationTriggerType : std::int32_t { Play = 0, Key = 1 };

    // TRISK type 1, Manual, random range 2, step 1000 ms, no source, no bus map.
    TwEmTrisk();
    TwEmTrisk(const TwEmTrisk& other);
    TwEmTrisk& operator=(const TwEmTrisk& other);
    ~TwEmTrisk() override;

    VYR_EM_CLASS_IDENTITY(TwEmTrisk)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    // The first child that is a bus map (subclasses count); null without one. The reference stored by
    // SetBusMap is not consulted. Any thread over an unchanging tree.
    TwEmBusMap* const& GetBusMap() const override;
    // The project's TRISK-graph bus map: the first TwEmBusMapTriskGraph in the first
    // TwEmBusMapRootFolder directly under the tree's root (under the parent when it is the root).
    TwEmBusMap* GetInheritedBusMap() const override;

    TwEmGameVariable* const& GetGlobalTriskControl() const { return globalTriskControl_; }
    // Stores the variable and makes it the active source.
    void SetGlobalTriskControl(TwEmGameVariable* variable);
    const TriskType& GetTriskType() const { return triskType_; }
    void SetTriskType(TriskType value) { triskType_ = value; }
    const TriskActionType& GetTriskActionType() const { return triskActionType_; }
    void SetTriskActionType(TriskActionType value) { triskActionType_ = value; }
    TwEmTriskControl* const& GetTriskControl() const { return triskControl_; }
    // Stores the control and makes it the active source.
    void SetTriskControl(TwEmTriskControl* control);
    const float& GetRandomRange() const { return randomRange_; }
    void SetRandomRange(float value) { randomRange_ = value; }
    const ModulationType& GetModulationType() const { return modulationType_; }
    void SetModulationType(ModulationType value) { modulationType_ = value; }
    const float& GetModulationStepTimeMS() const { return modulationStepTimeMS_; }
    void SetModulationStepTimeMS(float value) { modulationStepTimeMS_ = value; }
    const ModulationTriggerType& GetModulationTriggerType() const { return modulationTriggerType_; }
    void SetModulationTriggerType(ModulationTriggerType value) { modulationTriggerType_ = value; }
    const std::int32_t& GetModulationTriggerKey() const { return modulationTriggerKey_; }
    void SetModulationTriggerKey(std::int32_t value) { modulationTriggerKey_ = value; }
    const bool& GetDefaultControlValueFlag() const { return defaultControlValueFlag_; }
    void SetDefaultControlValueFlag(bool value) { defaultControlValueFlag_ = value; }
    const double& GetDefaultControlValue() const { return defaultControlValue_; }
    void SetDefaultControlValue(double value) { defaultControlValue_ = value; }

    // The active source: the TRISK control or the game variable; null when it is not set.
    Vyrco::Pelago::Pelago2Object* GetControlObject() const;
    // The active source's object name; the fallback text when it is not set. Recomputed per call.
    const std::string& GetTriskControlName() const;
    // The active source's id ("ControlId" or "VariableId"); 0xFFFFFFFF when it is not set.
    const std::uint32_t& GetTriskControlId() const;
    // Where the reference lives: the outermost ancestor among cue sheet (CueLocal), reference TRISK
    // folder (Reference), global TRISK folder (Global) and category (Category) decides; Reference
    // when none of them is an ancestor.
    const TriskReferenceType& GetTriskReferenceType() const;
    // The name of bus `index` in the child bus map; empty without one. Throws a C-string exception
    // (empty text) for an index outside 0 … 7.
    std::string GetBusNameForIndex(unsigned index) const;

private:
    enum class SourceKind : std::int32_t { TriskControl = 0, GameVariable = 1 };

    SourceKind sourceKind_ = SourceKind::TriskControl;
    TwEmGameVariable* globalTriskControl_ = nullptr;
    TriskType triskType_ = static_cast<TriskType>(1);
    TriskActionType triskActionType_ = TriskActionType::Manual;
    TwEmTriskControl* triskControl_ = nullptr;
    std::string triskControlNameFallback_;
    mutable std::string triskControlName_;
    mutable std::uint32_t triskControlId_ = 0xFFFFFFFFu;
    float randomRange_ = 2.0f;
    mutable TriskReferenceType triskReferenceType_ = TriskReferenceType::Reference;
    ModulationType modulationType_ = ModulationType::Loop;
    float modulationStepTimeMS_ = 1000.0f;
    ModulationTriggerType modulationTriggerType_ = ModulationTriggerType::Play;
    std::int32_t modulationTriggerKey_ = 0;
    bool defaultControlValueFlag_ = false;
    double defaultControlValue_ = 0.0;
    mutable TwEmBusMap* ownBusMap_ = nullptr;
};
