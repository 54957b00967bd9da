#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The binaural (Raziv uV) wrapper as the tool sees it. The vendor kit behind it has no Linux build, so
// this is an abstract interface: a platform that ships the kit supplies an implementation, and the
// tests use an in-memory double. The wrapper calls its listener synchronously from inside its own
// operations. Main thread.
namespace Vyrco::Zqv2::VyrTonweave::RazivuV {

// One HRTF data set of the wrapper's list.
struct RazivuVHrtfInfo {
    std::string dataFileName;
    std::string dataFilePath;
    std::string jsonFileName;
    std::string folderReference;
    std::string name;
    std::int32_t id = -1;
    bool enable = false;   // packed into the build
    bool builtIn = false;  // only the kit's own "PCN"
};

class VyrRazivuVListener {
public:
    virtual ~VyrRazivuVListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnHrtfListChanged() = 0;
};

class VyrRazivuV {
public:
    virtual ~VyrRazivuV() = default;

    virtual void SetListener(VyrRazivuVListener* listener) = 0;
    // Defines a path variable such as "%APPHRTFDIR%".
    virtual void SetPathVariable(const std::string& name, const std::string& value) = 0;
    // Targets the project HRTF folder; the list then holds only the built-in "PCN" entry.
    virtual void Reset(const std::string& projectHrtfFolder) = 0;
    // Reads the HRTF information file of the project folder; failures go to OnError.
    virtual bool LoadHrtfInfo() = 0;
    virtual std::vector<RazivuVHrtfInfo> GetHrtfList() const = 0;
    virtual void SuppressNotifications(bool suppress) = 0;
    // Adds the data set at path; nothing (after OnError) when it cannot.
    virtual std::optional<RazivuVHrtfInfo> AddHrtf(const std::string& dataFilePath) = 0;
    virtual std::optional<RazivuVHrtfInfo> FindHrtfByName(const std::string& name) const = 0;
    // Sets the packing flag of the named entry and notifies the change.
    virtual void SetPacking(const std::string& name, bool enable) = 0;
    virtual std::string GetHrtfInfoFileName() const = 0;
    virtual std::string GetHrtfInfoFilePath() const = 0;
    virtual bool IsHrtfInfoModified() const = 0;
    virtual bool SaveHrtfInfo() = 0;
    virtual bool HasPackedExternalHrtf() const = 0;
    virtual void SetHrtfPackFilePath(const std::string& path) = 0;
    virtual bool MakeHrtfPackFile(const std::string& path) = 0;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::RazivuV
