#pragma once

#include "localization/TwLocalizeLookup.h"

// Key enumeration of the warning messages.
//
// Each enumeration names one text catalog (its TypeKey is the catalog key) and its values are the
// ids of the catalog's entries; look texts up with TwLocalize::GetLocalizedMessage and its siblings
// (localization/TwLocalizeLookup.h).

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMessagesWarning {

/// Warnings and confirmations.
enum class MessagesWarning : int {
    ParameterPaletteAlreadyExists = 0,
    DeviceSendDoesNotExist = 1,
    CuesReferencingNotFound = 2,
    ThisIsMaterialOfProjectThisMaterial = 3,
    ThereIsRiskOfLosingWaveform = 4,
    ExternalApplicationUsedToOpenAudioData = 5,
    RemoveUnusedMaterialsUnderSelectedFoldersAnd = 6,
    CorrectedLoopInformationOfWaveformMaterialPlease = 7,
};

/// Builds the catalog above and registers each under its enumeration's key, one complete catalog
/// after the other. Main thread, once at start-up (from RegisterAllTexts); a repeated call leaves the
/// catalogs registered first in place.
void RegisterTexts();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMessagesWarning
