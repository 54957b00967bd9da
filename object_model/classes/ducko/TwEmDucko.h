#pragma once

#include <cstdint>

#include "object_model/classes/base/TwEmBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmCategory;
class TwEmTriskControl;

// One DUCKO rule: while sounds of the trigger category ("SourceCategory") play, the sounds of the
// changing category ("DestCategory") respond. A ducker lowers a parameter towards "Level" and returns
// it; a TRISK modulation trigger fires modulation keys instead. Setters store any value unchanged (the
// views offer the ranges). Category and control references are non-owning.
class TwEmDucko : public TwEmBase {
public:
    using CurveType = Vyrco::Zqv2::VyrTonweave::TwObjects::CurveType;

    enum class DuckoType : std::int32_t { Dacker = 0, Trigger = 1 };
    enum class DuckoHoldType : std::int32_t { WhilePlaying = 0, FixedTime = 1 };
    enum class UsePauseFlag : std::int32_t { Off = 0, On = 1 };

    // The defaults of the member table.
    TwEmDucko();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmDucko(const TwEmDucko& other);
    TwEmDucko& operator=(const TwEmDucko& other);
    ~TwEmDucko() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmDucko".
    const char* GetTypeName() const override;
    // A new TwEmDucko made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // The ten ducker fields are visible only for a ducker (type 0), the four modulation-key fields
    // only for a trigger (type 1); every other key is visible.
    bool IsFieldVisible(const std::string& key) const override;

    const DuckoType& GetDuckoType() const { return duckoType_; }
    void SetDuckoType(DuckoType value) { duckoType_ = value; }
    TwEmCategory* const& GetDestCategory() const { return destCategory_; }
    void SetDestCategory(TwEmCategory* value) { destCategory_ = value; }
    TwEmCategory* const& GetSourceCategory() const { return sourceCategory_; }
    void SetSourceCategory(TwEmCategory* value) { sourceCategory_ = value; }
    const std::int32_t& GetDecrementTime() const { return decrementTime_; }
    void SetDecrementTime(std::int32_t value) { decrementTime_ = value; }
    const CurveType& GetDecrementCurveType() const { return decrementCurveType_; }
    void SetDecrementCurveType(CurveType value) { decrementCurveType_ = value; }
    const float& GetDecrementCurveStrength() const { return decrementCurveStrength_; }
    void SetDecrementCurveStrength(float value) { decrementCurveStrength_ = value; }
    const DuckoHoldType& GetHoldType() const { return holdType_; }
    void SetHoldType(DuckoHoldType value) { holdType_ = value; }
    const std::int16_t& GetHoldTime() const { return holdTime_; }
    void SetHoldTime(std::int16_t value) { holdTime_ = value; }
    const std::int32_t& GetIncrementTime() const { return incrementTime_; }
    void SetIncrementTime(std::int32_t value) { incrementTime_ = value; }
    const CurveType& GetIncrementCurveType() const { return incrementCurveType_; }
    void SetIncrementCurveType(CurveType value) { incrementCurveType_ = value; }
    const float& GetIncrementCurveStrength() const { return incrementCurveStrength_; }
    void SetIncrementCurveStrength(float value) { incrementCurveStrength_ = value; }
    TwEmTriskControl* const& GetChangeParameter() const { return changeParameter_; }
    void SetChangeParameter(TwEmTriskControl* value) { changeParameter_ = value; }
    const float& GetLevel() const { return level_; }
    void SetLevel(float value) { level_ = value; }
    const bool& GetDecrementTriskModKeyFlag() const { return decrementTriskModKeyFlag_; }
    void SetDecrementTriskModKeyFlag(bool value) { decrementTriskModKeyFlag_ = value; }
    const std::int32_t& GetDecrementTriskModKey() const { return decrementTriskModKey_; }
    void SetDecrementTriskModKey(std::int32_t value) { decrementTriskModKey_ = value; }
    const bool& GetIncrementTriskModKeyFlag() const { return incrementTriskModKeyFlag_; }
    void SetIncrementTriskModKeyFlag(bool value) { incrementTriskModKeyFlag_ = value; }
    const std::int32_t& GetIncrementTriskModKey() const { return incrementTriskModKey_; }
    void SetIncrementTriskModKey(std::int32_t value) { incrementTriskModKey_ = value; }
    const UsePauseFlag& GetUsePauseFlag() const { return usePauseFlag_; }
    void SetUsePauseFlag(UsePauseFlag value) { usePauseFlag_ = value; }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "DUCKO".
    static const char* StaticBaseName();
    // new TwEmDucko; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    DuckoType duckoType_ = DuckoType::Dacker;
    TwEmCategory* destCategory_ = nullptr;
    TwEmCategory* sourceCategory_ = nullptr;
    std::int32_t decrementTime_ = 0;
    CurveType decrementCurveType_ = CurveType::Linear;
    float decrementCurveStrength_ = 1.0f;
    DuckoHoldType holdType_ = DuckoHoldType::WhilePlaying;
    std::int16_t holdTime_ = 0;
    std::int32_t incrementTime_ = 0;
    CurveType incrementCurveType_ = CurveType::Linear;
    float incrementCurveStrength_ = 1.0f;
    TwEmTriskControl* changeParameter_ = nullptr;
    float level_ = 1.0f;
    bool decrementTriskModKeyFlag_ = true;
    std::int32_t decrementTriskModKey_ = 0;
    bool incrementTriskModKeyFlag_ = true;
    std::int32_t incrementTriskModKey_ = 0;
    UsePauseFlag usePauseFlag_ = UsePauseFlag::Off;
};
