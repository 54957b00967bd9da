#include "object_model/classes/settings/TwEmEncodeJob.h"

#include <charconv>

#include "object_model/classes/base/CacheStore.h"

TwEmEncodeJob::TwEmEncodeJob() = default;
TwEmEncodeJob::TwEmEncodeJob(const TwEmEncodeJob& other) = default;
TwEmEncodeJob& TwEmEncodeJob::operator=(const TwEmEncodeJob& other) = default;
TwEmEncodeJob::~TwEmEncodeJob() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmEncodeJob, "EncodeJob")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmEncodeJob, true, false, false, true)

TwEmEncodeJobParamBase::TwEmEncodeJobParamBase() = default;
TwEmEncodeJobParamBase::TwEmEncodeJobParamBase(const TwEmEncodeJobParamBase& other) = default;
TwEmEncodeJobParamBase& TwEmEncodeJobParamBase::operator=(const TwEmEncodeJobParamBase& other) = default;
TwEmEncodeJobParamBase::~TwEmEncodeJobParamBase() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmEncodeJobParamBase, "EncodeJobParam")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmEncodeJobParamBase, true, false, false, true)

const TwEmEncodeJobParamBase::EncodeJobParamType& TwEmEncodeJobParamBase::GetParamType() const {
    return paramType_;
}
void TwEmEncodeJobParamBase::SetParamType(EncodeJobParamType type) {
    paramType_ = type;
}
const std::string& TwEmEncodeJobParamBase::GetCacheNameText() const {
    return cacheText_;
}

const std::string& TwEmEncodeJobParamBase::FormatCacheText(std::string& cache, const char* prefix,
                                                           std::uint32_t value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    std::string text(prefix);
    text.append(digits, result.ptr);
    // Build tasks may ask the same step from several threads: write only a changed text.
    return StoreIfChanged(cache, std::move(text));
}

TwEmEncodeJobParamInsertSilenceIntro::TwEmEncodeJobParamInsertSilenceIntro() {
    SetParamType(EncodeJobParamType::InsertSilenceIntro);
}
TwEmEncodeJobParamInsertSilenceIntro::TwEmEncodeJobParamInsertSilenceIntro(
    const TwEmEncodeJobParamInsertSilenceIntro& other) = default;
TwEmEncodeJobParamInsertSilenceIntro& TwEmEncodeJobParamInsertSilenceIntro::operator=(
    const TwEmEncodeJobParamInsertSilenceIntro& other) = default;
TwEmEncodeJobParamInsertSilenceIntro::~TwEmEncodeJobParamInsertSilenceIntro() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmEncodeJobParamInsertSilenceIntro, "InsertSilence_Intro")
const std::string& TwEmEncodeJobParamInsertSilenceIntro::GetCacheNameText() const {
    return FormatCacheText(cacheNameText_, "intro", silenceSamples_);
}

TwEmEncodeJobParamInsertSilenceOutro::TwEmEncodeJobParamInsertSilenceOutro() {
    SetParamType(EncodeJobParamType::InsertSilenceOutro);
}
TwEmEncodeJobParamInsertSilenceOutro::TwEmEncodeJobParamInsertSilenceOutro(
    const TwEmEncodeJobParamInsertSilenceOutro& other) = default;
TwEmEncodeJobParamInsertSilenceOutro& TwEmEncodeJobParamInsertSilenceOutro::operator=(
    const TwEmEncodeJobParamInsertSilenceOutro& other) = default;
TwEmEncodeJobParamInsertSilenceOutro::~TwEmEncodeJobParamInsertSilenceOutro() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmEncodeJobParamInsertSilenceOutro, "InsertSilence_Outro")
const std::string& TwEmEncodeJobParamInsertSilenceOutro::GetCacheNameText() const {
    return FormatCacheText(cacheNameText_, "outro", silenceSamples_);
}

TwEmEncodeJobParamTrim::TwEmEncodeJobParamTrim() {
    SetParamType(EncodeJobParamType::Trim);
}
TwEmEncodeJobParamTrim::TwEmEncodeJobParamTrim(const TwEmEncodeJobParamTrim& other) = default;
TwEmEncodeJobParamTrim& TwEmEncodeJobParamTrim::operator=(const TwEmEncodeJobParamTrim& other) = default;
TwEmEncodeJobParamTrim::~TwEmEncodeJobParamTrim() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmEncodeJobParamTrim, "Trim")
const std::string& TwEmEncodeJobParamTrim::GetCacheNameText() const {
    return FormatCacheText(cacheNameText_, "trim", startPosition_);
}
