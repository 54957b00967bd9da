#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/TwEmBase.h"

// Base of the sync parameter objects; reports the sync kind only.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmSyncParam : public TwEmBase {
public:
    enum class SyncParamTypes : int32_t {
        Beat = 0,
    };

    TwEmSyncParam();
    TwEmSyncParam(const TwEmSyncParam& other);
    TwEmSyncParam& operator=(const TwEmSyncParam& other);
    ~TwEmSyncParam() override;

    VYR_EM_CLASS_IDENTITY(TwEmSyncParam)

    // "SyncType" (read-only field).
    virtual const SyncParamTypes& GetSyncType() const;
    virtual void SetSyncType(SyncParamTypes type);

private:
    SyncParamTypes syncType_ = SyncParamTypes::Beat;
};

// Beat-sync parameters below a beat-sync track: tempo, time signature, start delay, the pattern of
// beats that fire and the callback settings. Project files hold the pattern as its text form
// ("BeatListStr", one digit per beat).
// Threads: GetBeatListStr keeps the text it builds in a member, written only when it changes (under
// the shared cache lock), so build workers may read an unchanging object concurrently.
class TwEmBeatSyncParam : public TwEmSyncParam, public ITwEmColor {
public:
    // Member keys "Unlimit" and "1 (Default)".
    enum class WaitStartAction : int32_t {
        Unlimit = -1,
        Default1 = 1,
    };

    // 120 BPM, 4/4, no delay, wait for 1 start action, callbacks on, 32 firing beats, pale yellow.
    TwEmBeatSyncParam();
    TwEmBeatSyncParam(const TwEmBeatSyncParam& other);
    TwEmBeatSyncParam& operator=(const TwEmBeatSyncParam& other);
    ~TwEmBeatSyncParam() override;

    VYR_EM_CLASS_IDENTITY(TwEmBeatSyncParam)
    VYR_EM_CLASS_PREDICATES

    // False: the colour of a beat-sync parameter object is not offered for editing.
    const bool& GetCanEditColor() const override;

    const WaitStartAction& GetNumWaitStartAction() const { return numWaitStartAction_; }
    void SetNumWaitStartAction(WaitStartAction value) { numWaitStartAction_ = value; }
    const bool& GetEnableCallback() const { return enableCallback_; }
    void SetEnableCallback(bool enable) { enableCallback_ = enable; }
    // Start delay in milliseconds.
    const double& GetDelayTimeMS() const { return delayTimeMS_; }
    void SetDelayTimeMS(double delay) { delayTimeMS_ = delay; }
    const double& GetBpm() const { return bpm_; }
    void SetBpm(double bpm) { bpm_ = bpm; }
    const int32_t& GetBeatNumerator() const { return beatNumerator_; }
    void SetBeatNumerator(int32_t numerator) { beatNumerator_ = numerator; }
    const int32_t& GetBeatDenominator() const { return beatDenominator_; }
    void SetBeatDenominator(int32_t denominator) { beatDenominator_ = denominator; }
    // One element per beat; 1 fires.
    const std::vector<int32_t>& GetBeatList() const { return beatList_; }
    void SetBeatList(std::vector<int32_t> list) { beatList_ = std::move(list); }

    // The text form of the beat list, rebuilt on every call: "1" for each element equal to 1, "0" for
    // any other. The reference stays valid until the next call.
    const std::string& GetBeatListStr() const;
    // Parses one decimal digit per character into the beat list ("1101" gives 1, 1, 0, 1; "" gives an
    // empty list). The whole text is checked first: at a character that is not a digit it returns
    // false and the beat list stays as it was (a loading project keeps a defined pattern).
    bool TrySetBeatListStr(const std::string& text);
    // The field setter: TrySetBeatListStr without the answer (a refused text keeps the old list).
    void SetBeatListStr(std::string text) { TrySetBeatListStr(text); }

private:
    WaitStartAction numWaitStartAction_ = WaitStartAction::Default1;
    bool enableCallback_ = true;
    double delayTimeMS_ = 0.0;
    double bpm_ = 120.0;
    int32_t beatNumerator_ = 4;
    int32_t beatDenominator_ = 4;
    std::vector<int32_t> beatList_;
    mutable std::string beatListStr_;
    bool canEditColor_ = false;
};
