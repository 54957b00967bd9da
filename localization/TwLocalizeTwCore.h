#pragma once

#include "localization/TwLocalizeLookup.h"

// Key enumeration of the core object operations' messages.
//
// Each enumeration names one text catalog (its TypeKey is the catalog key) and its values are the
// ids of the catalog's entries; look texts up with TwLocalize::GetLocalizedMessage and its siblings
// (localization/TwLocalizeLookup.h).

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeTwCore {

/// Messages of the delete check, the object merge and the project reader's corrections.
enum class TwCoreLocalizeMessages : int {
    CannotDeleteIsReferencedInOfReferencing = 1,
    FailedToMergeObjectsObjectsWithDifferent = 2,
    FailedToMergeObjectsObjectsContainingSame = 3,
    FailedToMergeObjectsTrackTransitionBy = 4,
    FailedToMergeObjectsObjectsContainingCueLink = 5,
    FailedToMergeObjectsObjectsContainingBlock = 6,
    FailedToMergeObjectsSequenceEndMarkers = 7,
    FailedToMergeObjectsDUCKOSequenceEnd = 8,
    SameNameObjectExistsInMergeDestination = 9,
    MaterialLoopInterpretationFunctionIsSupportedFrom = 10,
    SelectorLabelWasAppliedToDefaultSelectorLabelOfSelector = 11,
    EffectBypassOnSnapshotSideIsDifferent = 12,
};

/// Builds the catalog above and registers each under its enumeration's key, one complete catalog
/// after the other. Main thread, once at start-up (from RegisterAllTexts); a repeated call leaves the
/// catalogs registered first in place.
void RegisterTexts();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeTwCore
