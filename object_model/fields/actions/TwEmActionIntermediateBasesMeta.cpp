#include "object_model/classes/actions/TwEmActionQuarnBase.h"
#include "object_model/classes/actions/TwEmActionQuarnEffects.h"
#include "object_model/classes/actions/TwEmMidiActions.h"
#include "object_model/fields/actions/ActionMetaRows.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmActionMixerBase() {
    RegisterBareActionBase<TwEmActionMixerBase>("TwEmActionMixerBase");
}

void RegisterMetaTwEmActionSelectorBase() {
    RegisterBareActionBase<TwEmActionSelectorBase>("TwEmActionSelectorBase");
}

void RegisterMetaTwEmActionAutomationStart() {
    using C = TwEmActionAutomationStart;
    auto meta = BeginEmClassMeta<C>("TwEmActionAutomationStart");
    AddReadOnlyColour(meta);
    AddActionBases(meta);
    AddShownClassAttributes(meta, "Automation Start", 138, "Automation Start", 17);
    meta.Register();
}

void RegisterMetaTwEmActionQuarnBase() {
    using C = TwEmActionQuarnBase;
    auto meta = BeginEmClassMeta<C>("TwEmActionQuarnBase");
    // Read-only for the whole haptic family: the subclasses that register none find this one first.
    AddReadOnlyColour(meta);
    AddActionBases(meta);
    meta.Register();
}

namespace {

// A playing haptic action: its own read-only colour; the effect's fields come from the effect base.
template <class C>
void RegisterHapticEffectAction(const char* className, const char* caption, int32_t order) {
    auto meta = BeginEmClassMeta<C>(className);
    AddReadOnlyColour(meta);
    AddActionBases(meta, {TwEmActionQuarnEffectBase::StaticType(), TwEmActionQuarnBase::StaticType()});
    AddShownClassAttributes(meta, caption, order, caption, 21);
    meta.Register();
}

}  // namespace

void RegisterMetaTwEmActionHapticTsEffect() {
    RegisterHapticEffectAction<TwEmActionHapticTsEffect>("TwEmActionHapticTsEffect",
                                                         "TouchSense Effect Action", 139);
}

void RegisterMetaTwEmActionQuarnEffect() {
    RegisterHapticEffectAction<TwEmActionQuarnEffect>("TwEmActionQuarnEffect", "Quarn Effect Action", 141);
}

void RegisterMetaTwEmActionQuarnStop() {
    using C = TwEmActionQuarnStop;
    auto meta = BeginEmClassMeta<C>("TwEmActionQuarnStop");
    AddActionBases(meta, {TwEmActionQuarnBase::StaticType()});
    AddShownClassAttributes(meta, "Quarn Effect Stop Action", 143, "Quarn Effect Stop Action", 21);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
