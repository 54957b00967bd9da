#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/managers/VyrRazivuV.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing {

// An in-memory binaural wrapper: a list that starts with the built-in "PCN", additions named after
// the data file (without extension) with ids from `nextId`, packing flags, and the listener calls the
// real wrapper makes. Paths listed in `failingPaths` fail to add with an OnError report.
class FakeRazivuV : public RazivuV::VyrRazivuV {
public:
    FakeRazivuV() { ResetList(); }

    void SetListener(RazivuV::VyrRazivuVListener* listener) override { listener_ = listener; }
    void SetPathVariable(const std::string& name, const std::string& value) override { variables[name] = value; }
    void Reset(const std::string& folder) override {
        projectFolder = folder;
        ResetList();
    }
    bool LoadHrtfInfo() override {
        ++infoLoads;
        for (const auto& entry : storedInfo) {
            list.push_back(entry);
        }
        return true;
    }
    std::vector<RazivuV::RazivuVHrtfInfo> GetHrtfList() const override { return list; }
    void SuppressNotifications(bool suppress) override { suppressed_ = suppress; }
    std::optional<RazivuV::RazivuVHrtfInfo> AddHrtf(const std::string& path) override {
        if (std::find(failingPaths.begin(), failingPaths.end(), path) != failingPaths.end()) {
            if (listener_ != nullptr) {
                listener_->OnError(-5, "cannot read " + path);
            }
            return std::nullopt;
        }
        RazivuV::RazivuVHrtfInfo entry;
        entry.dataFileName = FileUtility::GetFileName(path);
        entry.dataFilePath = projectFolder + "/" + entry.dataFileName;
        entry.jsonFileName = FileUtility::GetFileNameWithoutExtension(path) + ".json";
        entry.folderReference = "%APPHRTFDIR%";
        entry.name = FileUtility::GetFileNameWithoutExtension(path);
        entry.id = nextId++;
        list.push_back(entry);
        Changed();
        return entry;
    }
    std::optional<RazivuV::RazivuVHrtfInfo> FindHrtfByName(const std::string& name) const override {
        for (const auto& entry : list) {
            if (entry.name == name) {
                return entry;
            }
        }
        return std::nullopt;
    }
    void SetPacking(const std::string& name, bool enable) override {
        for (auto& entry : list) {
            if (entry.name == name) {
                entry.enable = enable;
                modified = true;
                Changed();
                return;
            }
        }
    }
    std::string GetHrtfInfoFileName() const override { return "HrtfInfo.json"; }
    std::string GetHrtfInfoFilePath() const override { return projectFolder + "/HrtfInfo.json"; }
    bool IsHrtfInfoModified() const override { return modified; }
    bool SaveHrtfInfo() override {
        ++saves;
        modified = false;
        return true;
    }
    bool HasPackedExternalHrtf() const override {
        return std::any_of(list.begin(), list.end(), [](const auto& e) { return !e.builtIn && e.enable; });
    }
    void SetHrtfPackFilePath(const std::string& path) override { packFilePath = path; }
    bool MakeHrtfPackFile(const std::string& path) override { return !path.empty(); }

    void ReportError(int code, const std::string& message) {
        if (listener_ != nullptr) {
            listener_->OnError(code, message);
        }
    }

    std::vector<RazivuV::RazivuVHrtfInfo> list;
    std::vector<RazivuV::RazivuVHrtfInfo> storedInfo;
    std::vector<std::string> failingPaths;
    std::map<std::string, std::string> variables;
    std::string projectFolder;
    std::string packFilePath;
    std::int32_t nextId = 3;
    int infoLoads = 0;
    int saves = 0;
    int changes = 0;
    bool modified = false;

private:
    void ResetList() {
        list.clear();
        RazivuV::RazivuVHrtfInfo pcn;
        pcn.name = "PCN";
        pcn.id = 0;
        pcn.enable = true;
        pcn.builtIn = true;
        list.push_back(pcn);
    }
    void Changed() {
        if (!suppressed_) {
            ++changes;
            if (listener_ != nullptr) {
                listener_->OnHrtfListChanged();
            }
        }
    }

    RazivuV::VyrRazivuVListener* listener_ = nullptr;
    bool suppressed_ = false;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing
