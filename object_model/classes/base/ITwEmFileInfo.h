#pragma once

#include <string>

#include "object_framework/reflection/TypeKey.h"

// Interface part: version information of an object stored as a file of its own (project, work
// units, global folder, material info file, user settings, presets, sound program banks and some
// folders).
// Threads: as the carrying object (no locks).
class ITwEmFileInfo {
public:
    // Four empty texts; edited true (a new object has not been saved).
    ITwEmFileInfo() = default;
    ITwEmFileInfo(const ITwEmFileInfo&) = default;
    ITwEmFileInfo& operator=(const ITwEmFileInfo&) = default;
    virtual ~ITwEmFileInfo();

    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;

    virtual const std::string& GetVersionInfo() const;
    virtual void SetVersionInfo(std::string text);
    virtual const std::string& GetOldVersionInfo() const;
    virtual void SetOldVersionInfo(std::string text);
    virtual const std::string& GetVersionInfoV3() const;
    virtual void SetVersionInfoV3(std::string text);
    virtual const std::string& GetFormatVersion() const;
    virtual void SetFormatVersion(std::string text);
    // True while the object has changes that are not saved.
    virtual const bool& GetIsEdited() const;
    virtual void SetIsEdited(bool edited);

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmFileInfo".
    static const char* StaticTypeName();

private:
    std::string versionInfo_;
    std::string oldVersionInfo_;
    std::string versionInfoV3_;
    std::string formatVersion_;
    bool isEdited_ = true;
};
