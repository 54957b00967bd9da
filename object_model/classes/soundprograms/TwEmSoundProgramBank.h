#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/voices/TwEmCategoryHolder.h"

// One bank of sound programs (the instruments MIDI tracks play): a 14-bit bank number that MIDI
// bank-select messages address as MSB and LSB, an overall volume, its categories and the version
// information of the file that holds it. Also keeps the paths of its bank file and its material-info
// file, which the project reader and the file operations fill.
class TwEmSoundProgramBank : public TwEmCategoryHolder, public ITwEmFileInfo {
public:
    // Bank -1, volume 1, shown expanded.
    TwEmSoundProgramBank();
    TwEmSoundProgramBank(const TwEmSoundProgramBank& other);
    TwEmSoundProgramBank& operator=(const TwEmSoundProgramBank& other);
    ~TwEmSoundProgramBank() override;

    VYR_EM_CLASS_IDENTITY(TwEmSoundProgramBank)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    const std::string& GetBankFilePath() const { return bankFilePath_; }
    void SetBankFilePath(std::string path) { bankFilePath_ = std::move(path); }
    const std::string& GetMaterialInfoFilePath() const { return materialInfoFilePath_; }
    void SetMaterialInfoFilePath(std::string path) { materialInfoFilePath_ = std::move(path); }
    const std::int32_t& GetBankIndex() const { return bankIndex_; }
    void SetBankIndex(std::int32_t index) { bankIndex_ = index; }
    const float& GetVolume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }

    // (BankIndex >> 7) & 0x7F and BankIndex & 0x7F (arithmetic shift: -1 gives 127 and 127). Both
    // share one cache, so a reference from one getter shows the other's value after the other runs.
    // Any thread over an unchanging object.
    const std::int32_t& GetBankIndexMSB() const;
    const std::int32_t& GetBankIndexLSB() const;
    // Computed fields: writing them has no effect.
    void SetBankIndexMSB(std::int32_t) {}
    void SetBankIndexLSB(std::int32_t) {}

private:
    std::string bankFilePath_;
    std::string materialInfoFilePath_;
    std::int32_t bankIndex_ = -1;
    mutable std::int32_t msbLsbCache_ = 0;
    float volume_ = 1.0f;
};
