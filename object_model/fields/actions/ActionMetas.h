#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the action classes: factory under the stored type name, default-value object,
// class enumerations, field table, base list and class attributes. No arguments, no result;
// RegisterAllObjectMetas calls each once at start-up, on the main thread, in its fixed order.

// TwEmActionBase: "ActionType", "ActionParameters", "DelayTimeMS", and the colour pair registered
// again so that an action's colour is never written to files.
void RegisterMetaTwEmActionBase();
// TwEmPlayerActionBase: no field and no class attribute of its own.
void RegisterMetaTwEmPlayerActionBase();
// TwEmActionPlaybackParam with its enumeration TwEmActionPlaybackParam::CurveType.
void RegisterMetaTwEmActionPlaybackParam();
// TwEmActionMute with its enumeration TwEmActionMute::MuteState, and TwEmActionPause.
void RegisterMetaTwEmActionMute();
void RegisterMetaTwEmActionPause();
// TwEmActionStart: start block (with its read-only index) and an unshown fade time.
void RegisterMetaTwEmActionStart();
// TwEmActionSetGlobalReferenceLabel, stored as "Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel":
// the label under the key "GlobalLabel".
void RegisterMetaTwEmActionSetGlobalReferenceLabel();
// TwEmActionApplyMixerSnapshot: the snapshot reference and its transition time.
void RegisterMetaTwEmActionApplyMixerSnapshot();
// TwEmActionQuarnEffectBase with its enumeration TwEmActionQuarnEffectBase::PriorityType.
void RegisterMetaTwEmActionQuarnEffectBase();
// The fade actions: resume and stop.
void RegisterMetaTwEmActionResume();
void RegisterMetaTwEmActionStop();
// TwEmActionPlayerFader: curve and fade times; the music-transition key is never written.
void RegisterMetaTwEmActionPlayerFader();
// TwEmActionNextDestinationBlock, stored as "Vyrco.VyrTonweave.TwCore.TwEmNextDestinationBlock", with
// its texts in the plain "QObject" context.
void RegisterMetaTwEmActionNextDestinationBlock();
// TwEmActionSetSelectorLabel: the label reference, written whenever one is set.
void RegisterMetaTwEmActionSetSelectorLabel();
// Intermediate bases without fields or class attributes of their own.
void RegisterMetaTwEmActionMixerBase();
void RegisterMetaTwEmActionSelectorBase();
// TwEmActionAutomationStart: only the read-only colour of its own.
void RegisterMetaTwEmActionAutomationStart();
// The haptic family's base (read-only colour, no class attribute) and its stop action.
void RegisterMetaTwEmActionQuarnBase();
void RegisterMetaTwEmActionQuarnStop();
// The playing haptic actions: a read-only colour of their own over the effect base's fields.
void RegisterMetaTwEmActionHapticTsEffect();
void RegisterMetaTwEmActionQuarnEffect();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
