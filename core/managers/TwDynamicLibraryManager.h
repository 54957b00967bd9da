#pragma once

#include <QFunctionPointer>

#include <memory>
#include <string>

#include "core/CoreNamespaces.h"
#include "object_framework/values/VyrUuid.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// Loads optional shared libraries (QLibrary on ".so" paths) on request, keeps each under a fresh id,
// resolves exported functions and unloads them again. Two lists: the manager's own, and one
// process-wide shared list. Loading a path that its list holds already returns the same id and counts
// one more holder; Unload releases one holder, and the library is unloaded when the last one goes, so
// one holder's Unload never pulls the library from under another. Main thread; no locks.
class TwDynamicLibraryManager {
public:
    // A caller's handle: the id (nil: invalid) and which list holds the library.
    struct PluginInformation {
        vyr_uuid id;
        bool isShared = false;
        bool IsValid() const { return !id.IsNil(); }
    };

    // The start page's web-view library has no Linux counterpart.
    static constexpr const char* kWebViewLibrary = "WebView.dll";
    static bool IsWebViewLibraryAvailable() { return false; }

    TwDynamicLibraryManager();
    ~TwDynamicLibraryManager();
    TwDynamicLibraryManager(const TwDynamicLibraryManager&) = delete;
    TwDynamicLibraryManager& operator=(const TwDynamicLibraryManager&) = delete;

    // Into the own list; an invalid handle when the library cannot be loaded (the error goes to the
    // standard error stream and, while "enable_advance_vyr" exists in the user data folder, to the
    // application log as "DynamicLibrary Load Error: <text>").
    PluginInformation Load(const std::string& path);
    // Into the shared list.
    PluginInformation LoadShared(const std::string& path);
    // The exported symbol of the handle's library in the handle's list; null when unknown.
    QFunctionPointer Resolve(const PluginInformation& handle, const std::string& symbol);
    // Releases one holder of the handle's library; true when the handle named a loaded library.
    bool Unload(const PluginInformation& handle);

    class Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
