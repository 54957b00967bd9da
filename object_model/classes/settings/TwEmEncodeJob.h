#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmTom.h"

// A named list of processing steps applied to a waveform before encoding; the steps are its children
// (TwEmEncodeJobParamBase descendants). The encode settings name a job's cache variant after the job
// and the cache texts of its steps in child order, so each distinct job gets its own cache.
class TwEmEncodeJob : public TwEmBase, public ITwEmTom {
public:
    // Both wave-bank ids 0.
    TwEmEncodeJob();
    TwEmEncodeJob(const TwEmEncodeJob& other);
    TwEmEncodeJob& operator=(const TwEmEncodeJob& other);
    ~TwEmEncodeJob() override;

    VYR_EM_CLASS_IDENTITY(TwEmEncodeJob)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES

    // Wave-bank (QDP) ids for memory and streamed data.
    const std::uint32_t& GetQdpId_Memory() const { return qdpIdMemory_; }
    void SetQdpId_Memory(std::uint32_t id) { qdpIdMemory_ = id; }
    const std::uint32_t& GetQdpId_Stream() const { return qdpIdStream_; }
    void SetQdpId_Stream(std::uint32_t id) { qdpIdStream_ = id; }

private:
    std::uint32_t qdpIdMemory_ = 0;
    std::uint32_t qdpIdStream_ = 0;
};

// Base of an encode job's steps. Deletable and renamable, neither movable nor copyable.
class TwEmEncodeJobParamBase : public TwEmBase {
public:
    enum class EncodeJobParamType : std::int32_t { InsertSilenceIntro = 0, InsertSilenceOutro = 1, Trim = 2 };

    // InsertSilenceIntro, enabled.
    TwEmEncodeJobParamBase();
    TwEmEncodeJobParamBase(const TwEmEncodeJobParamBase& other);
    TwEmEncodeJobParamBase& operator=(const TwEmEncodeJobParamBase& other);
    ~TwEmEncodeJobParamBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmEncodeJobParamBase)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES

    virtual const EncodeJobParamType& GetParamType() const;
    virtual void SetParamType(EncodeJobParamType type);
    // The step's contribution to cache names. Empty here; the steps format their value. The reference
    // stays valid until the next call on this object.
    virtual const std::string& GetCacheNameText() const;

    const bool& GetEnable() const { return enable_; }
    void SetEnable(bool enable) { enable_ = enable; }

protected:
    // Formats `value` after `prefix` into `cache` and returns it ("intro480").
    static const std::string& FormatCacheText(std::string& cache, const char* prefix, std::uint32_t value);

private:
    EncodeJobParamType paramType_ = EncodeJobParamType::InsertSilenceIntro;
    bool enable_ = true;
    std::string cacheText_;
};

// Inserts SilenceSamples of silence before the waveform. Cache text "intro" + the count.
class TwEmEncodeJobParamInsertSilenceIntro : public TwEmEncodeJobParamBase {
public:
    TwEmEncodeJobParamInsertSilenceIntro();
    TwEmEncodeJobParamInsertSilenceIntro(const TwEmEncodeJobParamInsertSilenceIntro& other);
    TwEmEncodeJobParamInsertSilenceIntro& operator=(const TwEmEncodeJobParamInsertSilenceIntro& other);
    ~TwEmEncodeJobParamInsertSilenceIntro() override;

    VYR_EM_CLASS_IDENTITY(TwEmEncodeJobParamInsertSilenceIntro)
    const std::string& GetCacheNameText() const override;

    const std::uint32_t& GetSilenceSamples() const { return silenceSamples_; }
    void SetSilenceSamples(std::uint32_t samples) { silenceSamples_ = samples; }

private:
    std::uint32_t silenceSamples_ = 0;
    mutable std::string cacheNameText_;
};

// Inserts SilenceSamples of silence after the waveform. Cache text "outro" + the count.
class TwEmEncodeJobParamInsertSilenceOutro : public TwEmEncodeJobParamBase {
public:
    TwEmEncodeJobParamInsertSilenceOutro();
    TwEmEncodeJobParamInsertSilenceOutro(const TwEmEncodeJobParamInsertSilenceOutro& other);
    TwEmEncodeJobParamInsertSilenceOutro& operator=(const TwEmEncodeJobParamInsertSilenceOutro& other);
    ~TwEmEncodeJobParamInsertSilenceOutro() override;

    VYR_EM_CLASS_IDENTITY(TwEmEncodeJobParamInsertSilenceOutro)
    const std::string& GetCacheNameText() const override;

    const std::uint32_t& GetSilenceSamples() const { return silenceSamples_; }
    void SetSilenceSamples(std::uint32_t samples) { silenceSamples_ = samples; }

private:
    std::uint32_t silenceSamples_ = 0;
    mutable std::string cacheNameText_;
};

// Trims the waveform so that it starts at StartPosition. Cache text "trim" + the position.
class TwEmEncodeJobParamTrim : public TwEmEncodeJobParamBase {
public:
    TwEmEncodeJobParamTrim();
    TwEmEncodeJobParamTrim(const TwEmEncodeJobParamTrim& other);
    TwEmEncodeJobParamTrim& operator=(const TwEmEncodeJobParamTrim& other);
    ~TwEmEncodeJobParamTrim() override;

    VYR_EM_CLASS_IDENTITY(TwEmEncodeJobParamTrim)
    const std::string& GetCacheNameText() const override;

    const std::uint32_t& GetStartPosition() const { return startPosition_; }
    void SetStartPosition(std::uint32_t position) { startPosition_ = position; }

private:
    std::uint32_t startPosition_ = 0;
    mutable std::string cacheNameText_;
};
