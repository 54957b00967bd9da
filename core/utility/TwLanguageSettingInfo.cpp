#include "core/utility/TwLanguageSettingInfo.h"

#include <algorithm>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/folders/TwEmLanguageSettingFolder.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

std::vector<std::string> SplitNonEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

std::string LastComponent(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ToLowerAscii(const std::string& text) {
    std::string lower;
    Pelago2Utility::ToLower(text, lower);
    return lower;
}

const TwEmWaveformFolder* AsFlaggedFolder(const Pelago2Object* object) {
    const auto* folder = dynamic_cast<const TwEmWaveformFolder*>(object);
    return folder != nullptr && folder->GetLanguageUseFlag() ? folder : nullptr;
}

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

// ---------------------------------------------------------------- building the record

std::vector<TwEmLanguageSetting*> TwLanguageSettingInfo::CollectLanguageSettings(Pelago2Object* root) {
    auto* folder = FindChildObject<TwEmLanguageSettingFolder>(TwObjectUtility::GetGlobalFolder(root), false, false);
    return GetChildObjects<TwEmLanguageSetting>(folder, false, false);
}

TwLanguageSettingInfo::TwLanguageSettingInfo(TwEmLanguageSetting* language,
                                             std::vector<TwEmLanguageSetting*> languageSettings)
    : root(FindAncestorObject<TwEmTonweaveV2Root>(language, false, false)),
      languageSettings(std::move(languageSettings)),
      currentLanguageSetting(language) {}

void TwLanguageSettingInfo::UpdateLanguageSettings(Pelago2Object* newRoot) {
    root = newRoot;
    languageSettings = CollectLanguageSettings(newRoot);
    if (auto* settings = FindChildObject<TwEmUserSettings>(newRoot, false, false)) {
        currentLanguageSetting = settings->GetCurrentLanguageSetting();
    }
}

void TwLanguageSettingInfo::SetCurrentLanguageSetting(TwEmLanguageSetting* language) {
    if (language == nullptr) {
        return;
    }
    currentLanguageSetting = language;
    root = FindAncestorObject<TwEmTonweaveV2Root>(language, true, true);
    languageSettings = GetChildObjects<TwEmLanguageSetting>(
        FindAncestorObject<TwEmLanguageSettingFolder>(language, false, false), false, false);
}

void TwLanguageSettingInfo::Clear() {
    root = nullptr;
    languageSettings.clear();
    currentLanguageSetting = nullptr;
}

// ---------------------------------------------------------------- look-ups

Pelago2Object* TwLanguageSettingInfo::LookUp(const std::string& path) const {
    if (root == nullptr || path.empty()) {
        return nullptr;
    }
    return Pelago2Utility::FindObjectByPathNoCase(root, TrimLeadingSlash(path), false);
}

TwEmWaveform* TwLanguageSettingInfo::LookUpWaveform(const std::string& path) const {
    return dynamic_cast<TwEmWaveform*>(LookUp(path));
}

TwEmWaveform* TwLanguageSettingInfo::GetLanguageWaveform(TwEmWaveform* material) const {
    return GetLanguageWaveformWithKind(material).waveform;
}

LanguageWaveformResult TwLanguageSettingInfo::GetLanguageWaveformWithKind(TwEmWaveform* material) const {
    if (currentLanguageSetting == nullptr || !TwObjectUtility::IsInFlaggedWaveformFolder(material)) {
        return {0, material};
    }
    if (TwEmWaveform* found = FindLanguageWaveform(material, currentLanguageSetting)) {
        return {1, found};
    }
    // One fallback step only: the fallback's own fallback is not followed.
    if (TwEmLanguageSetting* fallback = currentLanguageSetting->GetReplaceLanguage()) {
        return {2, FindLanguageWaveform(material, fallback)};
    }
    return {1, nullptr};
}

TwEmWaveform* TwLanguageSettingInfo::FindLanguageWaveform(TwEmWaveform* material, TwEmLanguageSetting* language) const {
    return LookUpWaveform(GetLanguageMaterialPath(material, language));
}

std::string TwLanguageSettingInfo::GetLanguageSourceFilePath(TwEmWaveform* material, bool& isLanguageMaterial) const {
    isLanguageMaterial = TwObjectUtility::IsInFlaggedWaveformFolder(material);
    if (!isLanguageMaterial) {
        return material != nullptr ? material->GetSrcFileAbsolutePath() : std::string();
    }
    if (currentLanguageSetting != nullptr) {
        if (TwEmWaveform* found = GetLanguageWaveform(material)) {
            return found->GetSrcFileAbsolutePath();
        }
    }
    return std::string();
}

std::string TwLanguageSettingInfo::GetLanguageMaterialPath(TwEmWaveform* material, TwEmLanguageSetting* language) const {
    if (material == nullptr) {
        return std::string();
    }
    if (language == nullptr) {
        return GetCommonMaterialPath(material->GetPath());
    }
    if (!TwObjectUtility::IsInFlaggedWaveformFolder(material)) {
        return std::string();
    }
    const std::string path = Slashed(material->GetPath());
    if (path.empty()) {
        return std::string();
    }
    LanguagePathSplit split = SplitPathAtLanguageFolderName(path);
    if (!split.IsSplit()) {
        split = SplitPathAtLanguageFolder(path);
    }
    if (!split.IsSplit()) {
        split = SplitPathAtLanguageRoot(path);
    }
    if (!split.IsSplit()) {
        return std::string();
    }
    const std::string fileName = LastComponent(split.rest);
    std::string rest = split.rest;
    Pelago2Utility::RemoveSuffix(&rest, fileName, true);
    const std::size_t fileDot = fileName.rfind('.');
    std::string name = ApplyLanguageAffixes(GetCommonFileName(fileName.substr(0, fileDot)), language);
    if (!rest.empty()) {
        name = rest + name;
    }
    const std::size_t pathDot = path.rfind('.');
    name += "." + (pathDot == std::string::npos ? std::string() : path.substr(pathDot + 1));
    return JoinLanguageMaterialPath(split.base, language->GetReferenceFolderName(), name);
}

std::string TwLanguageSettingInfo::GetCommonMaterialPath(const std::string& givenPath) const {
    const std::string path = Slashed(givenPath);
    const LanguagePathSplit split = SplitPathAtLanguageRoot(path);
    if (!split.IsSplit()) {
        return std::string();
    }
    std::string prefix = TrimLeadingSlash(split.base);
    std::size_t cut = 0;
    for (const std::string& component : SplitNonEmpty(split.rest, '/')) {
        prefix += "/" + component;
        if (AsFlaggedFolder(LookUp(prefix)) != nullptr) {
            cut = component.size() + 1;
            break;
        }
    }
    return split.base + "/" + split.rest.substr(std::min(cut, split.rest.size()));
}

std::string TwLanguageSettingInfo::GetCommonFileName(const std::string& fileName) const {
    std::string name = fileName;
    for (const TwEmLanguageSetting* language : languageSettings) {
        if (language != nullptr) {
            name = RemovePrefixAndSuffix(name, language->GetPrefix(), language->GetSuffix());
        }
    }
    return name;
}

// ---------------------------------------------------------------- splits

LanguagePathSplit TwLanguageSettingInfo::SplitPathAtLanguageFolderName(const std::string& path) const {
    if (path.empty()) {
        return {};
    }
    const std::vector<std::string> components = SplitNonEmpty(path, '/');
    for (const TwEmLanguageSetting* language : languageSettings) {
        const std::string& folder = language != nullptr ? language->GetReferenceFolderName() : std::string();
        if (folder.empty()) {
            continue;
        }
        const auto match = std::find(components.begin(), components.end(), folder);
        if (match == components.end()) {
            continue;
        }
        const bool last = match + 1 == components.end();
        const std::string marker = "/" + folder + (last ? "" : "/");
        const std::size_t at = path.rfind(marker);
        if (at == std::string::npos) {
            continue;
        }
        const std::size_t restStart = at + folder.size() + 2;
        return {last || restStart > path.size() ? std::string() : path.substr(restStart), path.substr(0, at)};
    }
    return {};
}

template <class Visit>
void TwLanguageSettingInfo::WalkUpFolders(const std::string& path, Visit&& visit) const {
    std::string current = TrimLeadingSlash(path);
    while (true) {
        const std::size_t slash = current.rfind('/');
        if (slash == std::string::npos || slash == 0) {
            return;
        }
        std::string folder = current.substr(0, slash);
        const Pelago2Object* object = LookUp(folder);
        if (dynamic_cast<const TwEmWaveformFolder*>(object) == nullptr &&
            dynamic_cast<const TwEmMaterialInfoFile*>(object) != nullptr) {
            return;
        }
        if (visit(folder, object)) {
            return;
        }
        current = std::move(folder);
    }
}

LanguagePathSplit TwLanguageSettingInfo::SplitPathAtLanguageFolder(const std::string& path) const {
    const TwEmLanguageSetting* language = nullptr;
    WalkUpFolders(path, [&](const std::string& folder, const Pelago2Object* object) {
        if (AsFlaggedFolder(object) != nullptr) {
            language = FindLanguageSettingByLowerFolderName(LastComponent(folder));
        }
        return language != nullptr;
    });
    if (language == nullptr) {
        return {};
    }
    const std::string marker = "/" + language->GetReferenceFolderName() + "/";
    const std::size_t at = path.rfind(marker);
    if (at == std::string::npos) {
        return {};
    }
    return {path.substr(at + marker.size()), path.substr(0, at)};
}

LanguagePathSplit TwLanguageSettingInfo::SplitPathAtLanguageRoot(const std::string& path) const {
    LanguagePathSplit split;
    WalkUpFolders(path, [&](const std::string& folder, const Pelago2Object* object) {
        const TwEmWaveformFolder* flagged = AsFlaggedFolder(object);
        if (flagged == nullptr || FindLanguageSettingByFolderName(flagged->GetName()) != nullptr) {
            return false;
        }
        const std::size_t n = folder.size();
        split.base = path.substr(0, std::min(n + 1, path.size()));
        split.rest = n + 2 <= path.size() ? path.substr(n + 2) : std::string();
        return true;
    });
    return split;
}

// ---------------------------------------------------------------- texts

std::string TwLanguageSettingInfo::ApplyLanguageAffixes(const std::string& fileName, const std::string& prefix,
                                                        const std::string& suffix, const std::string& ignoredSuffixes) {
    std::string name = fileName;
    for (const std::string& word : SplitNonEmpty(ignoredSuffixes, ' ')) {
        if (name.ends_with(word)) {
            name.erase(name.size() - word.size());
            break;
        }
    }
    return prefix + name + suffix;
}

std::string TwLanguageSettingInfo::ApplyLanguageAffixes(const std::string& fileName,
                                                        const TwEmLanguageSetting* language) {
    if (language == nullptr) {
        return fileName;
    }
    return ApplyLanguageAffixes(fileName, language->GetPrefix(), language->GetSuffix(), language->GetIgnoredSuffix());
}

std::string TwLanguageSettingInfo::TrimLeadingSlash(const std::string& path) {
    return !path.empty() && path.front() == '/' ? path.substr(1) : path;
}

std::string TwLanguageSettingInfo::JoinLanguageMaterialPath(const std::string& base, const std::string& folderName,
                                                            const std::string& fileName) {
    return folderName.empty() ? base + "/" + fileName : base + "/" + folderName + "/" + fileName;
}

std::string TwLanguageSettingInfo::RemovePrefixAndSuffix(const std::string& fileName, const std::string& prefix,
                                                         const std::string& suffix) {
    std::string name = fileName;
    if (!prefix.empty() && prefix.size() < name.size() && name.starts_with(prefix)) {
        name.erase(0, prefix.size());
    }
    if (!suffix.empty() && suffix.size() < name.size() && name.ends_with(suffix)) {
        name.erase(name.size() - suffix.size());
    }
    return name;
}

TwEmLanguageSetting* TwLanguageSettingInfo::FindLanguageSettingByFolderName(const std::string& name) const {
    for (TwEmLanguageSetting* language : languageSettings) {
        if (language != nullptr && language->GetReferenceFolderName() == name) {
            return language;
        }
    }
    return nullptr;
}

TwEmLanguageSetting* TwLanguageSettingInfo::FindLanguageSettingByLowerFolderName(const std::string& name) const {
    for (TwEmLanguageSetting* language : languageSettings) {
        if (language != nullptr && ToLowerAscii(language->GetReferenceFolderName()) == name) {
            return language;
        }
    }
    return nullptr;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
