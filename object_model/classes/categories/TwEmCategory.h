#pragma once

#include <cstdint>

#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/TwEmBase.h"

// One category: sounds of it share a volume and a limit on how many of its cues play at once. Sound
// objects refer to categories through TwEmCategoryHolder. The rules that keep ids unique belong to the
// editing utilities.
class TwEmCategory : public TwEmBase, public ITwEmColor {
public:
    // Id 0, volume 1.0, limit disabled with 1, colour (0, 0, 0) with alpha 0.
    TwEmCategory();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCategory(const TwEmCategory& other);
    TwEmCategory& operator=(const TwEmCategory& other);
    ~TwEmCategory() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCategory".
    const char* GetTypeName() const override;
    // A new TwEmCategory made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // The category's own flag (true).
    const bool& GetCanEditColor() const override;

    const std::uint32_t& GetCategoryId() const { return categoryId_; }
    void SetCategoryId(std::uint32_t value) { categoryId_ = value; }
    const float& GetVolume() const { return volume_; }
    void SetVolume(float value) { volume_ = value; }
    const bool& GetCueLimitEnableFlag() const { return cueLimitEnableFlag_; }
    void SetCueLimitEnableFlag(bool value) { cueLimitEnableFlag_ = value; }
    const std::uint32_t& GetCueLimits() const { return cueLimits_; }
    void SetCueLimits(std::uint32_t value) { cueLimits_ = value; }
    const bool& GetCueLimitShortDistancePriorityFlag() const { return cueLimitShortDistancePriorityFlag_; }
    void SetCueLimitShortDistancePriorityFlag(bool value) { cueLimitShortDistancePriorityFlag_ = value; }
    const std::uint16_t& GetMultiplePlaybackProhibitionTime() const {
        return multiplePlaybackProhibitionTime_;
    }
    void SetMultiplePlaybackProhibitionTime(std::uint16_t value) { multiplePlaybackProhibitionTime_ = value; }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "Category".
    static const char* StaticBaseName();
    // new TwEmCategory; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::uint32_t categoryId_ = 0;
    float volume_ = 1.0f;
    bool cueLimitEnableFlag_ = false;
    std::uint32_t cueLimits_ = 1;
    bool cueLimitShortDistancePriorityFlag_ = false;
    std::uint16_t multiplePlaybackProhibitionTime_ = 0;
    bool canEditColor_ = true;
};

// True for a TwEmCategory or an object of a subclass of it.
bool IsTwEmCategory(const Vyrco::Pelago::Pelago2Object* object);
