#include "localization/LanguageKeys.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

const QString& JapaneseLanguageKey() {
    static const QString key = QString::fromLatin1(kJapaneseLanguage);
    return key;
}

const QString& ChineseLanguageKey() {
    static const QString key = QString::fromLatin1(kChineseLanguage);
    return key;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
