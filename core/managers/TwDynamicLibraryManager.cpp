#include "core/managers/TwDynamicLibraryManager.h"

#include <QLibrary>

#include <vector>

#include "core/manager/TwCoreManager.h"
#include "core/settings/TwApplicationSetting.h"
#include "widgets/libraries/LoadLibrary.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

class TwDynamicLibraryManager::Impl {
public:
    struct PluginInformationCore {
        vyr_uuid id;
        bool isShared = false;
        std::string path;
        std::unique_ptr<QLibrary> library;
        int holders = 0;
    };

    explicit Impl(bool shared) : shared_(shared) {}
    ~Impl() {
        for (auto& record : records) {
            record->library->unload();
        }
    }

    PluginInformationCore& AddAndFetchPluginInfoCore(const std::string& path) {
        std::unique_ptr<QLibrary> library(KoggQt::LoadLibrary(QString::fromStdString(path), nullptr,
                                                              [](const std::string& error) {
                                                                  if (TwApplicationSetting::IsAdvanceEnabled()) {
                                                                      TwCoreManager::WriteApplicationLog(
                                                                          "DynamicLibrary Load Error: " + error, false);
                                                                  }
                                                              }));
        if (!library) {
            return invalidRecord;
        }
        for (auto& record : records) {
            if (record->path == path) {
                // The record's own load stays; this one only balances the loader's count.
                library->unload();
                ++record->holders;
                return *record;
            }
        }
        auto record = std::make_unique<PluginInformationCore>();
        record->id.Create();
        record->isShared = shared_;
        record->path = path;
        record->library = std::move(library);
        record->holders = 1;
        records.push_back(std::move(record));
        return *records.back();
    }

    PluginInformationCore& FindPluginInfoCore(const vyr_uuid& id) {
        for (auto& record : records) {
            if (vyr_uuid::Compare(record->id, id) == 0) {
                return *record;
            }
        }
        return invalidRecord;
    }

    bool RemovePluginInfoCore(const vyr_uuid& id) {
        for (auto it = records.begin(); it != records.end(); ++it) {
            if (vyr_uuid::Compare((*it)->id, id) != 0) {
                continue;
            }
            if (!(*it)->library) {
                return false;
            }
            if (--(*it)->holders > 0) {
                return true;
            }
            (*it)->library->unload();
            records.erase(it);
            return true;
        }
        return false;
    }

    PluginInformationCore invalidRecord;
    std::vector<std::unique_ptr<PluginInformationCore>> records;

private:
    bool shared_;
};

namespace {

TwDynamicLibraryManager::Impl& SharedList() {
    // Lives until program exit, then unloads its libraries in list order.
    static TwDynamicLibraryManager::Impl list(true);
    return list;
}

TwDynamicLibraryManager::PluginInformation HandleOf(const TwDynamicLibraryManager::Impl::PluginInformationCore& record,
                                                    bool shared) {
    TwDynamicLibraryManager::PluginInformation handle;
    handle.isShared = shared;
    if (record.library) {
        handle.id = record.id;
    }
    return handle;
}

}  // namespace

TwDynamicLibraryManager::TwDynamicLibraryManager() : impl(std::make_unique<Impl>(false)) {}

TwDynamicLibraryManager::~TwDynamicLibraryManager() = default;

TwDynamicLibraryManager::PluginInformation TwDynamicLibraryManager::Load(const std::string& path) {
    return HandleOf(impl->AddAndFetchPluginInfoCore(path), false);
}

TwDynamicLibraryManager::PluginInformation TwDynamicLibraryManager::LoadShared(const std::string& path) {
    return HandleOf(SharedList().AddAndFetchPluginInfoCore(path), true);
}

QFunctionPointer TwDynamicLibraryManager::Resolve(const PluginInformation& handle, const std::string& symbol) {
    if (!handle.IsValid()) {
        return nullptr;
    }
    Impl& list = handle.isShared ? SharedList() : *impl;
    Impl::PluginInformationCore& record = list.FindPluginInfoCore(handle.id);
    return record.library ? record.library->resolve(symbol.c_str()) : nullptr;
}

bool TwDynamicLibraryManager::Unload(const PluginInformation& handle) {
    if (!handle.IsValid()) {
        return false;
    }
    Impl& list = handle.isShared ? SharedList() : *impl;
    return list.RemovePluginInfoCore(handle.id);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
