#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/voices/TwEmCategoryHolder.h"

// One program of a sound program bank: an instrument program addressed by its program index, with its
// own volume and category assignment; its key groups are its children.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmSoundProgram : public TwEmCategoryHolder, public ITwEmOmitable, public ITwEmColor {
public:
    // Index -1 (assigned when the program is created in a bank), volume 1.0, categories depending on the
    // parent, not omitted, fully transparent black (no colour of its own).
    TwEmSoundProgram();
    TwEmSoundProgram(const TwEmSoundProgram& other);
    TwEmSoundProgram& operator=(const TwEmSoundProgram& other);
    ~TwEmSoundProgram() override;

    VYR_EM_CLASS_IDENTITY(TwEmSoundProgram)
    VYR_EM_CLASS_PREDICATES

    const int32_t& GetProgramIndex() const { return programIndex_; }
    void SetProgramIndex(int32_t index) { programIndex_ = index; }
    const float& GetVolume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }

private:
    int32_t programIndex_ = -1;
    float volume_ = 1.0f;
};
