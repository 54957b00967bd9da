#pragma once

#include <QString>

namespace Vyrco::KoggQt {

// True when every UTF-16 code unit of name is a number character (any Unicode number category, so
// full-width digits pass in every mode), a letter (in asciiOnly mode only an ASCII letter; otherwise
// any letter or any code unit from 128 up), a space, "_", "-", "~", "@", or "." when dotAllowed.
// Every other character (ASCII punctuation and symbols, control characters) makes the name invalid.
// An empty name is valid here (emptiness is the caller's check). Pure; any thread.
bool IsValidName(const QString& name, bool asciiOnly, bool dotAllowed);

}  // namespace Vyrco::KoggQt
