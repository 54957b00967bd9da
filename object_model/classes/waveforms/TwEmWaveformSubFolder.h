#pragma once

#include <string>

#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

// A material sub-folder inside the material root folder. Its encode settings default to the enclosing
// folder's ("OutputPort" Default, "OutputDeviceCategory" Default), its display name is its object name,
// and it can gather the streamed materials below it into a wave bank of its own and lock them against
// updates. Starts collapsed.
class TwEmWaveformSubFolder : public TwEmWaveformFolder {
public:
    TwEmWaveformSubFolder();
    TwEmWaveformSubFolder(const TwEmWaveformSubFolder& other);
    TwEmWaveformSubFolder& operator=(const TwEmWaveformSubFolder& other);
    ~TwEmWaveformSubFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmWaveformSubFolder)
    // May be deleted, moved and renamed; not copied.
    VYR_EM_CLASS_PREDICATES
    VYR_EM_NAME_AS_DISPLAY_NAME

    // The streamed materials below form one wave bank of their own.
    const bool& GetStreamQdpRoot() const { return streamQdpRoot_; }
    void SetStreamQdpRoot(bool root) { streamQdpRoot_ = root; }
    const bool& GetStreamQdpDeleteFlag() const { return streamQdpDeleteFlag_; }
    void SetStreamQdpDeleteFlag(bool flag) { streamQdpDeleteFlag_ = flag; }
    // Locks updating the information of everything below.
    const bool& GetLockEditMaterial() const { return lockEditMaterial_; }
    void SetLockEditMaterial(bool lock) { lockEditMaterial_ = lock; }
    const std::string& GetStreamQdpFileHash() const { return streamQdpFileHash_; }
    void SetStreamQdpFileHash(std::string hash) { streamQdpFileHash_ = std::move(hash); }

private:
    bool streamQdpRoot_ = false;
    bool streamQdpDeleteFlag_ = false;
    bool lockEditMaterial_ = false;
    std::string streamQdpFileHash_;
};
