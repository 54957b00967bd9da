#pragma once

#include <optional>
#include <string>

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

// The interface language for the value of the tool's "locale" setting: the system locale's name when
// the setting is missing or "auto", else the setting's value; a name that does not begin with "en",
// "ja" or "zh" (case-sensitive) becomes "en_US". So "zh_TW" stays "zh_TW" (and shows English catalog
// texts), "fr_FR" becomes "en_US". Pure; any thread.
std::string ChooseInterfaceLanguage(const std::optional<std::string>& localeSetting,
                                    const std::string& systemLocaleName);

// The start-up step of the texts: selects ChooseInterfaceLanguage(localeSetting, the system locale's
// name) with ::TwLocalize::SetLanguage, then builds every catalog (RegisterAllTexts). Main thread, once,
// before the toolkit's translation files are installed and before any thread looks texts up.
void SelectLanguageAndRegisterAllTexts(const std::optional<std::string>& localeSetting);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
