#pragma once

#include <memory>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/registration/ObjectMetaOrder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// Every action registration built so far, in the start-up order's relative order.
inline void RegisterActionClasses() {
    RegisterObjectMetas({"TwEmActionBase",
                         "TwEmPlayerActionBase",
                         "TwEmActionMixerBase",
                         "TwEmActionSelectorBase",
                         "TwEmActionAutomationStart",
                         "TwEmActionNextDestinationBlock",
                         "TwEmActionHapticTsEffect",
                         "TwEmActionQuarnBase",
                         "TwEmActionQuarnEffect",
                         "TwEmActionQuarnStop",
                         "TwEmActionMute",
                         "TwEmActionPause",
                         "TwEmActionPlaybackParam",
                         "TwEmActionPlayerFader",
                         "TwEmActionResume",
                         "TwEmActionSetSelectorLabel",
                         "TwEmActionStop",
                         "TwEmActionStart",
                         "TwEmActionSetGlobalReferenceLabel",
                         "TwEmActionApplyMixerSnapshot",
                         "TwEmActionQuarnEffectBase"});
}

inline void RegisterDescribedAndActionMetas() {
    RegisterDescribedFieldMetas();
    RegisterActionClasses();
}

// The described classes and every action registration, with a way to make actions by stored name.
class ActionMetasFixture : public RegistryFixture<&RegisterDescribedAndActionMetas> {
protected:
    // A new action made by the factory registered under C's stored type name; null (and a failure)
    // when that name makes no C.
    template <class C>
    static std::unique_ptr<C, TreeDelete> Make() {
        auto* typed = dynamic_cast<C*>(Pelago::Pelago2ObjectFactory::Create(C::StaticTypeName()));
        EXPECT_NE(typed, nullptr) << C::StaticTypeName();
        return std::unique_ptr<C, TreeDelete>(typed);
    }
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
