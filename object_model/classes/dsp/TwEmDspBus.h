#pragma once

#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmDspSettingSnapshot;

// One bus of a DSP bus setting: send volume, 3D pan, channel configuration, mute and solo, the
// snapshot last applied and how the mixer shows it. Its effects are its children. Setters store the
// value unchanged; the applied snapshot is a non-owning reference.
class TwEmDspBus : public TwEmBase, public ITwEmColor {
public:
    using BusOutputExclusiveType = Vyrco::Zqv2::VyrTonweave::TwObjects::BusOutputExclusiveType;
    using BusConfigurationType = Vyrco::Zqv2::VyrTonweave::TwObjects::BusConfigurationType;

    // The defaults of the member table; colour (48, 48, 57) with alpha 255.
    TwEmDspBus();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmDspBus(const TwEmDspBus& other);
    TwEmDspBus& operator=(const TwEmDspBus& other);
    ~TwEmDspBus() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmDspBus".
    const char* GetTypeName() const override;
    // A new TwEmDspBus made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, copied and renamed; not moved.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // Output kind and restricted option: only in a project whose mixer method is 1 (not editable without
    // a project). Pan fields: not while the configuration is ambisonics or object based (9 to 19).
    bool IsFieldEditable(const std::string& key) const override;
    // "BusOutputType" and "IsEnableRestrictedOption" are hidden on a plain bus.
    bool IsFieldVisible(const std::string& key) const override;

    TwEmDspSettingSnapshot* const& GetAppliedSnapshot() const { return appliedSnapshot_; }
    void SetAppliedSnapshot(TwEmDspSettingSnapshot* value) { appliedSnapshot_ = value; }
    const BusOutputExclusiveType& GetBusOutputType() const { return busOutputType_; }
    void SetBusOutputType(BusOutputExclusiveType value) { busOutputType_ = value; }
    const BusConfigurationType& GetBusConfigType() const { return busConfigType_; }
    void SetBusConfigType(BusConfigurationType value) { busConfigType_ = value; }
    const bool& GetIsEnableRestrictedOption() const { return isEnableRestrictedOption_; }
    void SetIsEnableRestrictedOption(bool value) { isEnableRestrictedOption_ = value; }
    const bool& GetIsShowDisplay() const { return isShowDisplay_; }
    void SetIsShowDisplay(bool value) { isShowDisplay_ = value; }
    const bool& GetIsPinned() const { return isPinned_; }
    void SetIsPinned(bool value) { isPinned_ = value; }
    const bool& GetIsMute() const { return isMute_; }
    void SetIsMute(bool value) { isMute_ = value; }
    const bool& GetIsMuteLock() const { return isMuteLock_; }
    void SetIsMuteLock(bool value) { isMuteLock_ = value; }
    const bool& GetIsSolo() const { return isSolo_; }
    void SetIsSolo(bool value) { isSolo_ = value; }
    const bool& GetIsSoloLock() const { return isSoloLock_; }
    void SetIsSoloLock(bool value) { isSoloLock_ = value; }
    const bool& GetVolumeEnableFlag() const { return volumeEnableFlag_; }
    void SetVolumeEnableFlag(bool value) { volumeEnableFlag_ = value; }
    const bool& GetPanEnableFlag() const { return panEnableFlag_; }
    void SetPanEnableFlag(bool value) { panEnableFlag_ = value; }
    const float& GetVolume() const { return volume_; }
    void SetVolume(float value) { volume_ = value; }
    const float& GetPanAngle() const { return panAngle_; }
    void SetPanAngle(float value) { panAngle_ = value; }
    const float& GetPanDistance() const { return panDistance_; }
    void SetPanDistance(float value) { panDistance_ = value; }
    const float& GetPanVolume() const { return panVolume_; }
    void SetPanVolume(float value) { panVolume_ = value; }
    // The position among the parent's bus children (master buses included), other children not
    // counted; -1 without a parent.
    std::int32_t GetBusIndex() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "DspBus".
    static const char* StaticBaseName();
    // new TwEmDspBus; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    TwEmDspSettingSnapshot* appliedSnapshot_ = nullptr;
    BusOutputExclusiveType busOutputType_ = static_cast<BusOutputExclusiveType>(1);
    BusConfigurationType busConfigType_ = static_cast<BusConfigurationType>(3);
    bool isEnableRestrictedOption_ = false;
    bool isShowDisplay_ = true;
    bool isPinned_ = false;
    bool isMute_ = false;
    bool isMuteLock_ = false;
    bool isSolo_ = false;
    bool isSoloLock_ = false;
    bool volumeEnableFlag_ = true;
    bool panEnableFlag_ = true;
    float volume_ = 1.0f;
    float panAngle_ = 0.0f;
    float panDistance_ = 1.0f;
    float panVolume_ = 1.0f;
};
