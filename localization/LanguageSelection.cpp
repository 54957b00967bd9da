#include "localization/LanguageSelection.h"

#include <QLocale>
#include <string_view>

#include "localization/LanguageKeys.h"
#include "localization/RegisterAllTexts.h"
#include "widgets/attributes/TwLocalize.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

std::string ChooseInterfaceLanguage(const std::optional<std::string>& localeSetting,
                                    const std::string& systemLocaleName) {
    std::string name =
        localeSetting.has_value() && *localeSetting != kAutoLanguage ? *localeSetting : systemLocaleName;
    const std::string_view view(name);
    if (!view.starts_with("en") && !view.starts_with("ja") && !view.starts_with("zh")) {
        name = kEnglishLanguage;
    }
    return name;
}

void SelectLanguageAndRegisterAllTexts(const std::optional<std::string>& localeSetting) {
    ::TwLocalize::SetLanguage(ChooseInterfaceLanguage(localeSetting, QLocale::system().name().toStdString()));
    RegisterAllTexts();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
