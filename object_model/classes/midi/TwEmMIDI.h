#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/folders/MaterialFolders.h"

// A MIDI file brought into the project: a material like a wave file (it sits in the material tree
// and carries the encode settings of a material), referred to by MIDI cues and tracks. Adds the path
// of the MIDI file.
class TwEmMIDI : public TwEmMaterial {
public:
    // Empty path, the material defaults.
    TwEmMIDI();
    TwEmMIDI(const TwEmMIDI& other);
    TwEmMIDI& operator=(const TwEmMIDI& other);
    ~TwEmMIDI() override;

    VYR_EM_CLASS_IDENTITY(TwEmMIDI)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES

    const std::string& GetMidiPath() const { return midiPath_; }
    void SetMidiPath(const std::string& path) {
        if (&path != &midiPath_) {
            midiPath_ = path;
        }
    }

private:
    std::string midiPath_;
};
