#pragma once

#include <cstdint>
#include <string>

// The haptics plug-in manager as the tool sees it: the libraries of a folder, each describing itself
// with a record of C functions. The hosting layer that loads them is its own subsystem; here it is an
// abstract interface (the tests use an in-memory double). Main thread.
namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// What a haptics plug-in returns from its entry point (the members the tool uses).
struct QuarnPluginDescriptor {
    // The plug-in's name, zero-terminated.
    const char* (*getName)() = nullptr;
    // The number of effect types (items) it offers.
    std::int32_t itemCount = 0;
    // Query code for an item: 1 name (into a 256-byte buffer), 2 duration (double), 3 and 5 the two
    // values describing its waveform data (3 an int32).
    void (*query)(std::int32_t code, std::int32_t item, void* out) = nullptr;
    // The item's waveform data.
    const void* (*getItemData)(std::int32_t item) = nullptr;
};

class QuarnPluginManager {
public:
    virtual ~QuarnPluginManager() = default;
    // Loads every plug-in library of folder.
    virtual void LoadPlugins(const std::string& folder) = 0;
    // The first loaded plug-in whose name equals name; null when none.
    virtual const QuarnPluginDescriptor* FindPlugin(const std::string& name) const = 0;
    // Unloads the libraries.
    virtual void Shutdown() = 0;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
