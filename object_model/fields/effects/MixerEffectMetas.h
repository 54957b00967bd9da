#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the mixer's effect classes that sit on a DSP bus beside the effect base, and of the
// parameter base of the equaliser bands. Main thread, at start-up, inside RegisterAllObjectMetas; a
// repeated call keeps the first registration. A registration names its bases by type key only, so the
// order among these calls does not matter.

// Plain effects on TwEmDspFxBase ("VendorName" again, read only, unless noted).
void RegisterMetaTwEmDspFxFlanger();
void RegisterMetaTwEmDspFxHeadphoneVirtualSurround();
// Also its enumerations MODULE_VERSION and REVERB_PRESET (fixed member texts).
void RegisterMetaTwEmDspFxI3DL2Reverb();
// Also its enumeration MODULE_VERSION; tap fields in the categories "Tap 1" to "Tap 4".
void RegisterMetaTwEmDspFxMultiTapDelay();
// Also its enumeration Stages (the member 2 is hidden from the choices).
void RegisterMetaTwEmDspFxPhaser();
// Also its enumerations PitchShiftMode, WindowWidthType and OverlapType.
void RegisterMetaTwEmDspFxPitchShifter();
// Also its enumeration ConfigMode.
void RegisterMetaTwEmDspFxReverb();
// The effect base's "VendorName" stays in force for this class.
void RegisterMetaTwEmDspFxMidSide();
void RegisterMetaTwEmDspFxBusBufferPool();
// "TargetName", read only; no class attribute.
void RegisterMetaTwEmDspFxTgtBase();

// The side-chain effect base: "SideChainInputBus", shown with the bus reference editor.
void RegisterMetaTwEmDspFxSideChainInput();

// Renderer effects on TwEmDspFxCustomPluginOskel; their side-chain bus, where they register it again,
// is hidden from the views.
// Also its enumeration LimiterType; no field carries attributes.
void RegisterMetaTwEmDspFxLimiter();
// The 64 gains "Io00" to "Io77".
void RegisterMetaTwEmDspFxMatrix();
// The 16 routing lists "Routing0" to "Routing15".
void RegisterMetaTwEmDspFxMatrix16();
// Also its enumeration Mode; gains, delay and six band lists without attributes.
void RegisterMetaTwEmDspFxAmbiplex();
// "ActiveFilterCount" (computed, read only) and the hidden side-chain bus.
void RegisterMetaTwEmDspFxChannelSplitEQ();

// Parameter objects below an equaliser: the base hides and stops storing "Comment" and "DisplayName";
// the channel-split band adds its filter fields, sixteen channel switches and enumeration FilterType.
void RegisterMetaTwEmDspFxParamBase();
void RegisterMetaTwEmDspFxChannelSplitEQFilter();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
