#include "widgets/text/NameCharacters.h"

namespace Vyrco::KoggQt {

namespace {

bool IsAllowedCodeUnit(QChar c, bool asciiOnly, bool dotAllowed) {
    if (c.isNumber()) {
        return true;
    }
    const char16_t unit = c.unicode();
    if (asciiOnly) {
        if (unit <= 127 && c.isLetter()) {
            return true;
        }
    } else if (c.isLetter() || unit >= 128) {
        return true;
    }
    switch (unit) {
        case u' ':
        case u'_':
        case u'-':
        case u'~':
        case u'@':
            return true;
        case u'.':
            return dotAllowed;
        default:
            return false;
    }
}

}  // namespace

bool IsValidName(const QString& name, bool asciiOnly, bool dotAllowed) {
    for (const QChar c : name) {
        if (!IsAllowedCodeUnit(c, asciiOnly, dotAllowed)) {
            return false;
        }
    }
    return true;
}

}  // namespace Vyrco::KoggQt
