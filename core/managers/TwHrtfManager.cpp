#include "core/managers/TwHrtfManager.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <map>

#include "core/manager/TwCoreManager.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

template <class T>
T* FirstRootChild(TwCoreManager* manager) {
    if (manager == nullptr || manager->GetRootObject() == nullptr) {
        return nullptr;
    }
    return static_cast<T*>(Pelago2Utility::FindChildOfExactType(manager->GetRootObject(), TypeKeyOf<T>(), false));
}

}  // namespace

class TwHrtfManager::Impl : public RazivuV::VyrRazivuVListener {
public:
    Impl(TwHrtfManager* owner, std::unique_ptr<RazivuV::VyrRazivuV> wrapper)
        : razivuV(std::move(wrapper)), owner(owner) {}

    void OnError(int code, const std::string& message) override {
        TwCoreManager* manager = owner == nullptr ? nullptr : owner->coreManager;
        if (manager == nullptr) {
            return;
        }
        if (code == -22 || code == -20) {
            manager->SendLog(nullptr, LogType::Error, 11, message);
        } else if (code == -21) {
            manager->SendLog(nullptr, LogType::Error, 10, message);
        } else {
            manager->SendLog(nullptr, LogType::Error, -1, "HRTF Error: " + message);
        }
    }

    void OnHrtfListChanged() override {
        TwCoreManager* manager = owner == nullptr ? nullptr : owner->coreManager;
        auto* project = FirstRootChild<TwEmProjectV2>(manager);
        if (project == nullptr) {
            return;
        }
        const std::string newPath = "RazivuV/" + razivuV->GetHrtfInfoFileName();
        if (project->GetRazivuVHrtfInfoPath() != newPath) {
            razivuV->SaveHrtfInfo();
            manager->SuspendUndo();
            manager->UpdateField(
                UpdateObjectData(project, "RazivuVHrtfInfoPath", newPath, project->GetRazivuVHrtfInfoPath()), nullptr);
            if (!project->GetIsEdited()) {
                project->SetIsEdited(true);
            }
            manager->ResumeUndo();
        }
        if (auto* settings = FirstRootChild<TwEmUserSettings>(manager)) {
            manager->SuspendUndo();
            manager->UpdateField(
                UpdateObjectData(settings, "HrtfQdpRebuildFlag", true, bool(settings->GetHrtfQdpRebuildFlag())),
                nullptr);
            manager->ResumeUndo();
        }
    }

    std::unique_ptr<RazivuV::VyrRazivuV> razivuV;
    std::string applicationHrtfFolder;
    TwHrtfManager* owner;
};

TwHrtfManager::TwHrtfManager(std::unique_ptr<RazivuV::VyrRazivuV> wrapper)
    : impl(std::make_unique<Impl>(this, std::move(wrapper))) {
    impl->razivuV->SetListener(impl.get());
}

TwHrtfManager::~TwHrtfManager() {
    // The wrapper goes first: it must not call back into a half-destroyed listener.
    impl->owner = nullptr;
    impl->razivuV->SetListener(nullptr);
    impl->razivuV.reset();
}

void TwHrtfManager::SetCoreManager(TwCoreManager* manager) { coreManager = manager; }

void TwHrtfManager::SetApplicationHrtfFolder(const std::string& folder) {
    impl->applicationHrtfFolder = folder;
    impl->razivuV->SetPathVariable("%APPHRTFDIR%", folder);
}

RazivuV::VyrRazivuV* TwHrtfManager::GetHrtfPlugin() const { return impl->razivuV.get(); }

void TwHrtfManager::LoadProjectHrtfSets(const std::string& projectFolder) {
    auto* project = FirstRootChild<TwEmProjectV2>(coreManager);
    if (project == nullptr) {
        return;
    }
    RazivuV::VyrRazivuV& wrapper = *impl->razivuV;
    wrapper.Reset(projectFolder + "/RazivuV");
    if (!project->GetRazivuVHrtfInfoPath().empty()) {
        wrapper.LoadHrtfInfo();
    }
    const std::vector<RazivuV::RazivuVHrtfInfo> snapshot = wrapper.GetHrtfList();
    const std::vector<std::string> files = ListHrtfDataFiles(impl->applicationHrtfFolder);
    wrapper.SuppressNotifications(true);
    for (const std::string& file : files) {
        const std::string fileName = FileUtility::GetFileName(file);
        const bool known = std::any_of(snapshot.begin(), snapshot.end(), [&](const RazivuV::RazivuVHrtfInfo& entry) {
            return entry.dataFileName == fileName;
        });
        if (known) {
            continue;
        }
        const std::optional<RazivuV::RazivuVHrtfInfo> added = wrapper.AddHrtf(file);
        if (!added) {
            continue;
        }
        const QString text =
            QCoreApplication::translate("TwHrtfManager", "Added reference to HRTF \"%1 (%2)\" to project. Added from: \"%3\"")
                .arg(QString::fromStdString(added->name),
                     QString::fromStdString(added->folderReference + "/" + added->dataFileName),
                     QString::fromStdString(file));
        coreManager->SendLog(nullptr, LogType::Normal, 11, text.toStdString());
    }
    wrapper.SuppressNotifications(false);
}

std::vector<std::string> TwHrtfManager::ListHrtfDataFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (std::string& file : FileUtility::GetFiles(QString::fromStdString(folder), false)) {
        if ("." + FileUtility::GetExtension(file) == ".sxrcdat") {
            files.push_back(std::move(file));
        }
    }
    return files;
}

bool TwHrtfManager::IsExternalHrtfType(const std::string& name) {
    return name != "Default" && name != "PCN" && name != "None";
}

bool TwHrtfManager::EnablePacking(const std::string& name) {
    RazivuV::VyrRazivuV& wrapper = *impl->razivuV;
    const std::optional<RazivuV::RazivuVHrtfInfo> entry = wrapper.FindHrtfByName(name);
    if (!entry || entry->builtIn || entry->enable) {
        return false;
    }
    wrapper.SetPacking(name, true);
    const std::optional<RazivuV::RazivuVHrtfInfo> after = wrapper.FindHrtfByName(name);
    return after && !after->builtIn && after->enable;
}

bool TwHrtfManager::enablePackingIfExternalHRTFSet(const TwEmBase* object) {
    if (object == nullptr) {
        return false;
    }
    if (object->GetTypeKey() == TypeKeyOf<TwEmProjectV2>()) {
        const std::string& type = static_cast<const TwEmProjectV2*>(object)->GetHrtfType();
        return IsExternalHrtfType(type) && EnablePacking(type);
    }
    if (object->GetTypeKey() != TypeKeyOf<TwEmMaterialInfoFile>()) {
        return false;
    }
    std::vector<std::string> names;
    std::vector<Pelago2Object*> visited;
    Pelago2Utility::CollectChildren(
        const_cast<TwEmBase*>(object), visited,
        Pelago2Utility::Predicate([&names](Pelago2Object* child) {
            if (const auto* parameters = dynamic_cast<const TwEmWaveformEncodeParamCommon*>(child)) {
                if (IsExternalHrtfType(parameters->GetHrtfType())) {
                    names.push_back(parameters->GetHrtfType());
                }
            }
            return false;
        }),
        true);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    bool enabled = false;
    for (const std::string& name : names) {
        enabled = EnablePacking(name) || enabled;
    }
    return enabled;
}

bool TwHrtfManager::AssignHrtfIds(const std::vector<TwEmWaveform*>& waveforms) {
    std::map<std::string, std::int32_t> ids{{"None", 0}, {"Default", 0}};
    for (const RazivuV::RazivuVHrtfInfo& entry : impl->razivuV->GetHrtfList()) {
        if (entry.enable) {
            ids.emplace(entry.name, entry.id + 1);
        }
    }
    for (TwEmWaveform* waveform : waveforms) {
        if (waveform == nullptr) {
            continue;
        }
        const auto found = ids.find(waveform->GetHrtfTypeActual());
        waveform->SetHrtfIndex(found == ids.end() ? -1 : found->second);
    }
    return true;
}

std::vector<std::string> TwHrtfManager::GetBackupFiles(bool includeDataFiles) const {
    std::vector<std::string> files;
    const auto* project = FirstRootChild<TwEmProjectV2>(coreManager);
    if (project == nullptr || project->GetRazivuVHrtfInfoPath().empty()) {
        return files;
    }
    files.push_back(impl->razivuV->GetHrtfInfoFilePath());
    if (includeDataFiles) {
        for (const RazivuV::RazivuVHrtfInfo& entry : impl->razivuV->GetHrtfList()) {
            if (entry.builtIn || entry.dataFilePath.empty()) {
                continue;
            }
            files.push_back(entry.dataFilePath);
            files.push_back(FileUtility::GetDirectoryName(entry.dataFilePath) + "/" + entry.jsonFileName);
        }
    }
    return files;
}

bool TwHrtfManager::HasPackedExternalHrtf() const { return impl->razivuV->HasPackedExternalHrtf(); }

void TwHrtfManager::SetHrtfPackFilePath(const std::string& path) { impl->razivuV->SetHrtfPackFilePath(path); }

bool TwHrtfManager::MakeHrtfPackFile(const std::string& path) { return impl->razivuV->MakeHrtfPackFile(path); }

void TwHrtfManager::SaveHrtfInfo() {
    if (coreManager != nullptr && coreManager->IsProjectSavable() && impl->razivuV->IsHrtfInfoModified()) {
        impl->razivuV->SaveHrtfInfo();
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
