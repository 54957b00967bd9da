#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

// Two kinds of cue track that differ from the plain track only in identity, colour and editing rules:
// the views, the naming utility and the icon look-up recognise them by their exact class.
// Threads: objects belong to the thread that edits the tree (no locks).

// Holds the waveforms of an Ambisonics sound field (colour 184, 181, 0).
class TwEmCueSynthAmbisonicsTrack : public TwEmCueSynthTrack {
public:
    TwEmCueSynthAmbisonicsTrack();
    TwEmCueSynthAmbisonicsTrack(const TwEmCueSynthAmbisonicsTrack& other);
    TwEmCueSynthAmbisonicsTrack& operator=(const TwEmCueSynthAmbisonicsTrack& other);
    ~TwEmCueSynthAmbisonicsTrack() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthAmbisonicsTrack)
    // Deletable and copyable; neither movable nor renamable.
    VYR_EM_CLASS_PREDICATES
};

// Holds the waveforms of object-based audio (colour 0, 163, 41).
class TwEmCueSynthOBATrack : public TwEmCueSynthTrack {
public:
    TwEmCueSynthOBATrack();
    TwEmCueSynthOBATrack(const TwEmCueSynthOBATrack& other);
    TwEmCueSynthOBATrack& operator=(const TwEmCueSynthOBATrack& other);
    ~TwEmCueSynthOBATrack() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthOBATrack)
    // Deletable and copyable; neither movable nor renamable.
    VYR_EM_CLASS_PREDICATES
};
