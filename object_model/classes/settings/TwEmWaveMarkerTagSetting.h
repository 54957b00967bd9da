#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmColor.h"

// The texts by which the tool recognises the markers and event labels written into waveform files,
// with four switches for event generation. The project exposes it as "WaveFileMarkerTagSetting".
class TwEmWaveMarkerTagSetting : public TwEmBase {
public:
    // "LOOPSTART", "LOOPEND", "SEQSTART", "SEQEND", "CALLBACK", "NAME", "LOOPS", "ID", "TAG"; event
    // generation off, the three other switches on.
    TwEmWaveMarkerTagSetting();
    TwEmWaveMarkerTagSetting(const TwEmWaveMarkerTagSetting& other);
    TwEmWaveMarkerTagSetting& operator=(const TwEmWaveMarkerTagSetting& other);
    ~TwEmWaveMarkerTagSetting() override;

    VYR_EM_CLASS_IDENTITY(TwEmWaveMarkerTagSetting)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES

#define VYR_TAG_FLAG(Name, member)  \
    const bool& Get##Name() const { \
        return member;              \
    }                               \
    void Set##Name(bool value) {    \
        member = value;             \
    }
#define VYR_TAG_TEXT(Name, member)         \
    const std::string& Get##Name() const { \
        return member;                     \
    }                                      \
    void Set##Name(std::string value) {    \
        member = std::move(value);         \
    }
    VYR_TAG_FLAG(UseEventGenerationFromMarker, useEventGeneration_)
    VYR_TAG_FLAG(UseEventLabelForName, useLabelForName_)
    VYR_TAG_FLAG(UseEventLabelForEventTag, useLabelForEventTag_)
    VYR_TAG_FLAG(ResyncLocalFiles, resyncLocalFiles_)
    VYR_TAG_TEXT(LoopStartMarkerLabel, loopStart_)
    VYR_TAG_TEXT(LoopEndMarkerLabel, loopEnd_)
    VYR_TAG_TEXT(SequenceStartLabel, sequenceStart_)
    VYR_TAG_TEXT(SequenceEndLabel, sequenceEnd_)
    VYR_TAG_TEXT(CallbackLabel, callback_)
    VYR_TAG_TEXT(EventNameLabel, eventName_)
    VYR_TAG_TEXT(EventloopsLabel, eventLoops_)
    VYR_TAG_TEXT(EventIdLabel, eventId_)
    VYR_TAG_TEXT(EventTagLabel, eventTag_)
#undef VYR_TAG_FLAG
#undef VYR_TAG_TEXT

private:
    bool useEventGeneration_ = false;
    bool useLabelForName_ = true;
    bool useLabelForEventTag_ = true;
    bool resyncLocalFiles_ = true;
    std::string loopStart_ = "LOOPSTART";
    std::string loopEnd_ = "LOOPEND";
    std::string sequenceStart_ = "SEQSTART";
    std::string sequenceEnd_ = "SEQEND";
    std::string callback_ = "CALLBACK";
    std::string eventName_ = "NAME";
    std::string eventLoops_ = "LOOPS";
    std::string eventId_ = "ID";
    std::string eventTag_ = "TAG";
};

// A coloured tag kept in the tag folder; starts royal blue (alpha 255, 65, 105, 225). Has no factory:
// the object-creation utility constructs it directly.
class TwEmTag : public TwEmBase, public ITwEmColor {
public:
    TwEmTag();
    TwEmTag(const TwEmTag& other);
    TwEmTag& operator=(const TwEmTag& other);
    ~TwEmTag() override;

    VYR_EM_CLASS_IDENTITY(TwEmTag)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES
};
