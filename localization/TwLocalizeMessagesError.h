#pragma once

#include "localization/TwLocalizeLookup.h"

// Key enumeration of the error messages.
//
// Each enumeration names one text catalog (its TypeKey is the catalog key) and its values are the
// ids of the catalog's entries; look texts up with TwLocalize::GetLocalizedMessage and its siblings
// (localization/TwLocalizeLookup.h).

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMessagesError {

/// Error reports; id 0 is the empty text.
enum class MessagesError : int {
    Empty = 0,
    Error = 1,
    NoProjectExists = 2,
    LanguageSettingNotFound = 3,
    ExternalBatchConverterApplicationHasNotBeen = 4,
    BatchConverterWasNotFound = 5,
    ExternalBatchConverterApplicationWasNotFound = 6,
    DllForBatchConverterWasNotFound = 7,
    ExternalBatchConverterApplicationHasNotBeen8 = 8,
    CannotCreateTemporaryFilePleaseCheckWhether = 9,
    CannotAssignMoreThanCategories = 10,
    CannotAssignCategoriesBelongingToSameCategory = 11,
    FileNotFound = 12,
    GlobalsFileTnwvglobalIsNotFoundWhen = 13,
    FileNotFoundNameChangeFailed = 14,
    CategoryNotFound = 15,
    FailedToDeleteFile = 16,
    DirectoryNotFound = 17,
    MaterialRootFolderNotFound = 18,
    CannotCreateDirectory = 19,
    RunningMultipleInstancesOfThisApplicationMay = 20,
    DUCKOOfSameCategoryCombinationAlreadyExists = 21,
    CannotSpecifyCategoryBecauseItWillHave = 22,
    CannotSetSameCategoryForTriggerCategory = 23,
    FailedToLoadMIDIFile = 24,
    FailedToParseMIDIFileFileType = 25,
};

/// Builds the catalog above and registers each under its enumeration's key, one complete catalog
/// after the other. Main thread, once at start-up (from RegisterAllTexts); a repeated call leaves the
/// catalogs registered first in place.
void RegisterTexts();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMessagesError
