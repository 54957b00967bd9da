#pragma once

#include <QLibrary>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace Vyrco::KoggQt {

// A new loaded QLibrary for path (a shared object on Linux), owned by the caller. On failure writes the
// library's error text and a line end to the standard error stream, passes the text (local 8-bit) to
// onError when set, and returns null.
QLibrary* LoadLibrary(const QString& path, QObject* parent, const std::function<void(const std::string&)>& onError);

}  // namespace Vyrco::KoggQt
