#pragma once

#include <string>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/values/VyrColor.h"
#include "object_model/enumerations/SharedEnumerations.h"
#include "object_model/registration/TwObjectType.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// A small class family to exercise the registration frame: an interface that is not a Pelago2Object
// (so its fields need the right `this`), a base class and a derived class that implements the
// interface as its second base and overrides a base accessor.

class ITestTint {
    VYR_TW_INTERFACE_TYPE(ITestTint)

public:
    virtual ~ITestTint() = default;
    virtual const Graphics::VyrColor& GetTint() const = 0;
    virtual void SetTint(Graphics::VyrColor tint) = 0;
};

class TestGadgetBase : public Pelago::Pelago2Object {
    VYR_TW_OBJECT_TYPE(TestGadgetBase)

public:
    TestGadgetBase() { ++constructions; }
    const std::string& GetLabel() const { return label_; }
    void SetLabel(const std::string& label) { label_ = label; }
    virtual const int& GetLevel() const { return level_; }
    virtual void SetLevel(int level) { level_ = level; }
    const std::string& GetSummary() const {
        summary_ = label_ + ":" + std::to_string(GetLevel());
        return summary_;
    }

    static inline int constructions = 0;

private:
    std::string label_ = "plain";
    int level_ = 3;
    mutable std::string summary_;
};

class TestGadget : public TestGadgetBase, public ITestTint {
    VYR_TW_OBJECT_TYPE_NAMED(TestGadget, "Vyrco.VyrTonweave.TwCore.TestGadgetStored")

public:
    // Overrides with a member of its own, so a call that missed the override would show.
    const int& GetLevel() const override { return ownLevel_; }
    void SetLevel(int level) override { ownLevel_ = level; }
    const CurveType& GetCurve() const { return curve_; }
    void SetCurve(CurveType curve) { curve_ = curve; }
    const float& GetGain() const { return gain_; }
    void SetGain(float gain) { gain_ = gain; }
    const Graphics::VyrColor& GetTint() const override { return tint_; }
    void SetTint(Graphics::VyrColor tint) override { tint_ = tint; }

private:
    int ownLevel_ = 10;
    CurveType curve_ = CurveType::SCurve;
    float gain_ = 1.0f;
    Graphics::VyrColor tint_{255, 10, 20, 30};
};

// Registers ITestTint, TestGadgetBase and TestGadget (in that order unless said otherwise).
void RegisterMetaITestTint();
void RegisterMetaTestGadgetBase();
void RegisterMetaTestGadget();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
