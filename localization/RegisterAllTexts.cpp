#include "localization/RegisterAllTexts.h"

#include "localization/TwLocalizeBuilds.h"
#include "localization/TwLocalizeMenu.h"
#include "localization/TwLocalizeMessagesError.h"
#include "localization/TwLocalizeMessagesMenu.h"
#include "localization/TwLocalizeMessagesWarning.h"
#include "localization/TwLocalizeTwCore.h"
#include "localization/TwLocalizeViews.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

void RegisterAllTexts() {
    TwLocalizeTwCore::RegisterTexts();
    TwLocalizeBuilds::RegisterTexts();
    TwLocalizeMessagesError::RegisterTexts();
    TwLocalizeMessagesMenu::RegisterTexts();
    TwLocalizeMessagesWarning::RegisterTexts();
    TwLocalizeViews::RegisterTexts();
    TwLocalizeMenu::RegisterTexts();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
