#include "object_model/classes/actions/TwEmMidiActions.h"

using namespace Vyrco::Graphics;

TwEmActionMIDICC::TwEmActionMIDICC() {
    SetActionType(Actions::MIDIControlChange);
    SetObjectColor(VyrColor(255, 65, 205, 225));
}

TwEmActionMIDICC::TwEmActionMIDICC(const TwEmActionMIDICC& other) = default;
TwEmActionMIDICC& TwEmActionMIDICC::operator=(const TwEmActionMIDICC& other) = default;
TwEmActionMIDICC::~TwEmActionMIDICC() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionMIDICC, "MIDICC")

TwEmActionMIDIProgramChange::TwEmActionMIDIProgramChange() {
    SetActionType(Actions::MIDIProgramChange);
    SetObjectColor(VyrColor(255, 65, 205, 225));
}

TwEmActionMIDIProgramChange::TwEmActionMIDIProgramChange(const TwEmActionMIDIProgramChange& other) = default;
TwEmActionMIDIProgramChange& TwEmActionMIDIProgramChange::operator=(
    const TwEmActionMIDIProgramChange& other) = default;
TwEmActionMIDIProgramChange::~TwEmActionMIDIProgramChange() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionMIDIProgramChange, "MIDIProgramChange")

TwEmActionAutomationStart::TwEmActionAutomationStart() {
    SetActionType(Actions::AutomationStart);
    SetObjectColor(VyrColor(255, 65, 105, 225));
}

TwEmActionAutomationStart::TwEmActionAutomationStart(const TwEmActionAutomationStart& other) = default;
TwEmActionAutomationStart& TwEmActionAutomationStart::operator=(const TwEmActionAutomationStart& other) =
    default;
TwEmActionAutomationStart::~TwEmActionAutomationStart() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionAutomationStart, "AutomationStart")

TwEmActionMixerBase::TwEmActionMixerBase() = default;
TwEmActionMixerBase::TwEmActionMixerBase(const TwEmActionMixerBase& other) = default;
TwEmActionMixerBase& TwEmActionMixerBase::operator=(const TwEmActionMixerBase& other) = default;
TwEmActionMixerBase::~TwEmActionMixerBase() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionMixerBase, "MixerAction")

TwEmActionSelectorBase::TwEmActionSelectorBase() = default;
TwEmActionSelectorBase::TwEmActionSelectorBase(const TwEmActionSelectorBase& other) = default;
TwEmActionSelectorBase& TwEmActionSelectorBase::operator=(const TwEmActionSelectorBase& other) = default;
TwEmActionSelectorBase::~TwEmActionSelectorBase() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionSelectorBase, "SelectorAction")
