#pragma once

#include <QString>
#include <string>

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The translation context in which a class registration translates its display texts: the class's
// own context "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTw..." or the plain "QObject" one.
// Translation happens once, at registration, in the interface language installed before it. A small
// value; main thread.
class MetaContext {
public:
    // The context of the class named className ("TwEmTriskLink" gives
    // "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmTriskLink").
    static MetaContext ForClass(const char* className);
    // The plain "QObject" context.
    static MetaContext Plain();

    const std::string& GetName() const noexcept { return name_; }
    // The translation of text in this context; an empty text stays empty, a null text gives an empty one.
    QString Tr(const char* text) const;

private:
    explicit MetaContext(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
