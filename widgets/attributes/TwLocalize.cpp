#include "widgets/attributes/TwLocalize.h"

#include <QLocale>

using namespace Vyrco::Reflection;

namespace TwLocalize {

namespace {

// Function-local statics: usable whenever first touched, independent of static initialisation order.
CatalogRegistry& Registry() {
    static CatalogRegistry registry;
    return registry;
}

QString& SelectedLanguage() {
    static QString name;
    return name;
}

QString LookupLanguage() {
    const QString& selected = SelectedLanguage();
    return selected.isEmpty() ? QLocale::system().name() : selected;
}

// Whether QString::arg would find a place marker in `text`: "%", an optional "L", then a digit.
// QString::arg warns on stderr and changes nothing when there is none, so such arguments are skipped.
bool HasPlaceMarker(const QString& text) {
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        if (text[i] != QLatin1Char('%')) {
            continue;
        }
        int next = i + 1;
        if (next < size && text[next] == QLatin1Char('L')) {
            ++next;
        }
        if (next < size && text[next].digitValue() != -1) {
            return true;
        }
    }
    return false;
}

}  // namespace

Entry MakeDefaultEntry(const char* englishText) {
    return Entry(QString(), QString::fromUtf8(englishText));
}

Entry MakeEntry(const QString& languageKey, const char* text) {
    return Entry(languageKey, QString::fromUtf8(text));
}

Entry MakeEntry() {
    return Entry();
}

void RegisterCatalog(const TypeKey& key, Catalog catalog) {
    // emplace keeps the catalog registered first.
    Registry().emplace(std::type_index(key.GetType()), std::move(catalog));
}

const Catalog* FindCatalog(const TypeKey& key) {
    const CatalogRegistry& registry = Registry();
    const auto found = registry.find(std::type_index(key.GetType()));
    return found == registry.end() ? nullptr : &found->second;
}

void ClearCatalogs() {
    Registry().clear();
}

void SetLanguage(const std::string& name) {
    SelectedLanguage() = QString::fromStdString(name);
}

std::string GetLanguage() {
    return SelectedLanguage().toStdString();
}

QString GetLocalizedMessage(const TypeKey& key, const int& id) {
    const Catalog* catalog = FindCatalog(key);
    if (catalog == nullptr) {
        return QString();
    }
    const auto entry = catalog->find(id);
    if (entry == catalog->end()) {
        return QString();
    }
    return entry->second.GetText(LookupLanguage());
}

std::string GetLocalizedMessageString(const TypeKey& key, const int& id) {
    return GetLocalizedMessage(key, id).toStdString();
}

std::string FormatLocalizedMessage(const TypeKey& key, const int& id, std::vector<std::string> arguments) {
    QString text = GetLocalizedMessage(key, id);
    for (const std::string& argument : arguments) {
        // Once no marker is left, later arguments could only leave the text unchanged.
        if (!HasPlaceMarker(text)) {
            break;
        }
        text = text.arg(QString::fromStdString(argument), 0, QLatin1Char(' '));
    }
    return text.toStdString();
}

}  // namespace TwLocalize
