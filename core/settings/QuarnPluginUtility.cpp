#include "core/settings/QuarnPluginUtility.h"

#include <array>
#include <cstring>

#include "object_model/classes/actions/TwEmActionQuarnEffects.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

constexpr std::int32_t kQueryName = 1;
constexpr std::int32_t kQueryDuration = 2;
constexpr std::int32_t kQueryWaveformFirst = 3;
constexpr std::int32_t kQueryWaveformSecond = 5;

std::string ItemName(const QuarnPluginDescriptor& plugin, std::int32_t item) {
    std::array<char, 256> buffer{};
    plugin.query(kQueryName, item, buffer.data());
    buffer.back() = 0;  // a plug-in that fills every byte still gives a terminated text
    return buffer.data();
}

const QuarnPluginDescriptor* PluginOf(const QuarnPluginUtility::Holder& holder, const Pelago2Object* effect) {
    if (!holder) {
        return nullptr;
    }
    const std::string name = QuarnPluginUtility::GetPluginName(effect);
    const QuarnPluginDescriptor* plugin = name.empty() ? nullptr : holder->FindPlugin(name);
    return plugin != nullptr && plugin->query != nullptr ? plugin : nullptr;
}

// The index of the item named name; -1 when the plug-in or the item is missing.
std::int32_t FindItem(const QuarnPluginDescriptor* plugin, const std::string& name) {
    if (plugin == nullptr) {
        return -1;
    }
    for (std::int32_t item = 0; item < plugin->itemCount; ++item) {
        if (ItemName(*plugin, item) == name) {
            return item;
        }
    }
    return -1;
}

std::string EffectNameOf(const Pelago2Object* effect) {
    const auto* base = dynamic_cast<const TwEmActionQuarnEffectBase*>(effect);
    return base == nullptr ? std::string() : base->GetEffectName();
}

}  // namespace

void QuarnPluginUtility::CreateManager(Holder& holder, std::unique_ptr<QuarnPluginManager> manager) {
    holder = std::move(manager);
}

void QuarnPluginUtility::DestroyManager(Holder& holder) {
    if (holder) {
        holder->Shutdown();
        holder.reset();
    }
}

void QuarnPluginUtility::LoadPlugins(Holder& holder, const std::string& folder) {
    if (holder) {
        holder->LoadPlugins(folder);
    }
}

bool QuarnPluginUtility::HasPlugin(const Holder& holder, const std::string& pluginName) {
    return holder && holder->FindPlugin(pluginName) != nullptr;
}

std::string QuarnPluginUtility::GetPluginName(const Pelago2Object* effect) {
    if (effect == nullptr) {
        return std::string();
    }
    if (effect->GetTypeKey() == TypeKeyOf<TwEmActionQuarnEffect>()) {
        return kQuarnEffectPluginName;
    }
    if (effect->GetTypeKey() == TypeKeyOf<TwEmActionHapticTsEffect>()) {
        return kImmersionTsEffectPluginName;
    }
    return std::string();
}

void QuarnPluginUtility::GetEffectTypeNames(const Holder& holder, const Pelago2Object* effect,
                                            std::vector<std::string>& names) {
    const QuarnPluginDescriptor* plugin = PluginOf(holder, effect);
    if (plugin == nullptr) {
        return;
    }
    for (std::int32_t item = 0; item < plugin->itemCount; ++item) {
        names.push_back(ItemName(*plugin, item));
    }
}

double QuarnPluginUtility::GetEffectTypeDuration(const Holder& holder, const Pelago2Object* effect,
                                                 const std::string& typeName) {
    const QuarnPluginDescriptor* plugin = PluginOf(holder, effect);
    const std::int32_t item = FindItem(plugin, typeName);
    double duration = 0.0;
    if (item >= 0) {
        plugin->query(kQueryDuration, item, &duration);
    }
    return duration;
}

void QuarnPluginUtility::GetEffectWaveformInfo(const Holder& holder, const Pelago2Object* effect, std::int32_t& first,
                                               double& second) {
    const QuarnPluginDescriptor* plugin = PluginOf(holder, effect);
    const std::int32_t item = FindItem(plugin, EffectNameOf(effect));
    if (item >= 0) {
        plugin->query(kQueryWaveformFirst, item, &first);
        plugin->query(kQueryWaveformSecond, item, &second);
    }
}

const void* QuarnPluginUtility::GetEffectWaveformData(const Holder& holder, const Pelago2Object* effect) {
    const QuarnPluginDescriptor* plugin = PluginOf(holder, effect);
    const std::int32_t item = FindItem(plugin, EffectNameOf(effect));
    return item >= 0 && plugin->getItemData != nullptr ? plugin->getItemData(item) : nullptr;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
