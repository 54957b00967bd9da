#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreNamespaces.h"
#include "core/settings/QuarnPluginManager.h"
#include "object_framework/objects/Pelago2Object.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// The views' access to the haptics plug-ins: which plug-in an effect class uses and what its effect
// types are. Every operation takes the application's holder; an empty holder means no plug-ins and
// every query gives its empty result. Main thread.
class QuarnPluginUtility {
public:
    using Holder = std::unique_ptr<QuarnPluginManager>;

    static constexpr const char* kQuarnEffectPluginName = "VyrQuarnEffect";
    static constexpr const char* kImmersionTsEffectPluginName = "VyrQuarnImmersionTsEffect";
    // The folder below the working folder that holds the plug-ins.
    static constexpr const char* kPluginFolder = "plugins/Quarn";

    QuarnPluginUtility() = delete;

    // Stores manager in the holder (the hosting layer builds it).
    static void CreateManager(Holder& holder, std::unique_ptr<QuarnPluginManager> manager);
    // Shuts the manager down and empties the holder.
    static void DestroyManager(Holder& holder);
    static void LoadPlugins(Holder& holder, const std::string& folder);
    static bool HasPlugin(const Holder& holder, const std::string& pluginName);
    // "VyrQuarnEffect" for a TwEmActionQuarnEffect, "VyrQuarnImmersionTsEffect" for a
    // TwEmActionHapticTsEffect, else empty.
    static std::string GetPluginName(const Pelago2Object* effect);
    // Appends the names of the effect's plug-in's items in item order.
    static void GetEffectTypeNames(const Holder& holder, const Pelago2Object* effect, std::vector<std::string>& names);
    // The duration of the named item; 0 when the plug-in or item is missing.
    static double GetEffectTypeDuration(const Holder& holder, const Pelago2Object* effect, const std::string& typeName);
    // Queries 3 and 5 of the item named by the effect's effect name; outputs untouched when missing.
    static void GetEffectWaveformInfo(const Holder& holder, const Pelago2Object* effect, std::int32_t& first,
                                      double& second);
    static const void* GetEffectWaveformData(const Holder& holder, const Pelago2Object* effect);
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
