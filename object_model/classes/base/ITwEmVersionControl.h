#pragma once

#include <cstdint>
#include <string>

#include "object_framework/reflection/TypeKey.h"

// Interface part: version-control status of the file that stands behind an object (project, work
// units and their folders and files, material info file, waveforms and their folders, the global
// folder).
//
// The status members are session state, not fields: they are never stored in project files.
// Threads: as the carrying object (no locks).
class ITwEmVersionControl {
public:
    // Status pending (must be queried), status flags 0.
    ITwEmVersionControl() = default;
    ITwEmVersionControl(const ITwEmVersionControl&) = default;
    ITwEmVersionControl& operator=(const ITwEmVersionControl&) = default;
    virtual ~ITwEmVersionControl();

    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;

    // "FileManagedByVersionControl" (read-only): path of the file the object stands for. Every
    // carrying class supplies it; the reference lives as long as the object.
    virtual const std::string& GetFileManagedByVersionControl() const = 0;

    // True while the status must be (re)queried from the version-control plug-in.
    bool GetVcsStatusPending() const { return vcsStatusPending_; }
    void SetVcsStatusPending(bool pending) { vcsStatusPending_ = pending; }
    // Status flags last reported by the plug-in.
    int32_t GetVcsStatus() const { return vcsStatus_; }
    void SetVcsStatus(int32_t status) { vcsStatus_ = status; }

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmVersionControl".
    static const char* StaticTypeName();

private:
    bool vcsStatusPending_ = true;
    int32_t vcsStatus_ = 0;
};
