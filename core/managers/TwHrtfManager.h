#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CoreNamespaces.h"
#include "core/managers/VyrRazivuV.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

class TwCoreManager;

// The one owner of the binaural wrapper and its bridge to the project: which HRTF data sets the
// project references, the project fields that point at the wrapper's information file, which external
// sets are packed into the build, and the HRTF id of every waveform. Main thread; the wrapper calls
// back synchronously.
class TwHrtfManager {
public:
    // Takes the wrapper over and listens to it. The core manager stays null until SetCoreManager.
    explicit TwHrtfManager(std::unique_ptr<RazivuV::VyrRazivuV> wrapper);
    ~TwHrtfManager();
    TwHrtfManager(const TwHrtfManager&) = delete;
    TwHrtfManager& operator=(const TwHrtfManager&) = delete;

    void SetCoreManager(TwCoreManager* manager);
    // The tool's own data sets; also the wrapper's "%APPHRTFDIR%".
    void SetApplicationHrtfFolder(const std::string& folder);
    RazivuV::VyrRazivuV* GetHrtfPlugin() const;

    // Re-targets the wrapper at <project folder>/RazivuV, reads the project's information file when it
    // names one, and adds every application data set whose file name the list does not hold yet (one
    // log line each). Nothing without a project.
    void LoadProjectHrtfSets(const std::string& projectFolder);
    // The ".sxrcdat" files directly in folder, in listing order.
    static std::vector<std::string> ListHrtfDataFiles(const std::string& folder);
    // Everything but exactly "Default", "PCN" and "None".
    static bool IsExternalHrtfType(const std::string& name);
    // True when this call switched packing of the named external set on.
    bool EnablePacking(const std::string& name);
    // For a project, its external HRTF type; for a material-info file, every external stored type of
    // its encode parameters (each once, in byte order). True when one was switched on.
    bool enablePackingIfExternalHRTFSet(const TwEmBase* object);
    // "None" and "Default" 0, each packed set its id + 1 (the first of a name wins), anything else -1.
    bool AssignHrtfIds(const std::vector<TwEmWaveform*>& waveforms);
    // The information file, then (with data files) each external set's data and JSON files.
    std::vector<std::string> GetBackupFiles(bool includeDataFiles) const;
    bool HasPackedExternalHrtf() const;
    void SetHrtfPackFilePath(const std::string& path);
    bool MakeHrtfPackFile(const std::string& path);
    // Saves the information file when it has changes and the project may be saved.
    void SaveHrtfInfo();

    class Impl;

private:
    TwCoreManager* coreManager = nullptr;
    std::unique_ptr<Impl> impl;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
