#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/CoreNamespaces.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// The material a language look-up found: kind 0 when the material is no language material or no
// language is chosen (waveform is the material itself), 1 when the current language's material was
// looked up, 2 when its fallback language's was; waveform is null when the look-up found nothing.
struct LanguageWaveformResult {
    std::uint8_t kind = 0;
    TwEmWaveform* waveform = nullptr;
};

// A path cut at a language folder or language root: base above it, rest below it. Both empty: no cut.
struct LanguagePathSplit {
    std::string rest;
    std::string base;
    bool IsSplit() const { return !rest.empty() || !base.empty(); }
};

// The project's languages as the material look-ups need them: the project root, its language settings
// in folder order and the current language. With it a material (a waveform in a language folder) is
// mapped to the same material in another language, to its common path, and to the waveform of the
// current language.
//
// A plain record of non-owning pointers into the project tree: rebuild it (UpdateLanguageSettings,
// SetCurrentLanguageSetting or a new record) when language settings are added, removed or renamed.
// Main thread; the look-ups only read.
class TwLanguageSettingInfo {
public:
    TwLanguageSettingInfo() = default;
    // root: the nearest proper ancestor of language that is exactly a project root.
    TwLanguageSettingInfo(TwEmLanguageSetting* language, std::vector<TwEmLanguageSetting*> languageSettings);

    // root as given; the language settings of that root; the current language from its user settings
    // when it has them (kept otherwise).
    void UpdateLanguageSettings(Pelago2Object* root);
    // Nothing for null; otherwise language, its project root and the settings of its folder.
    void SetCurrentLanguageSetting(TwEmLanguageSetting* language);
    void Clear();

    // --- look-ups ---
    TwEmWaveform* GetLanguageWaveform(TwEmWaveform* material) const;
    LanguageWaveformResult GetLanguageWaveformWithKind(TwEmWaveform* material) const;
    // The waveform at GetLanguageMaterialPath(material, language); null when there is none.
    TwEmWaveform* FindLanguageWaveform(TwEmWaveform* material, TwEmLanguageSetting* language) const;
    // The source file of the material to play: the material's own outside language folders, else that of
    // the current language's material (empty when there is none); isLanguageMaterial tells which case.
    std::string GetLanguageSourceFilePath(TwEmWaveform* material, bool& isLanguageMaterial) const;
    // The path of the material in language (empty when it has none); with a null language its common path.
    std::string GetLanguageMaterialPath(TwEmWaveform* material, TwEmLanguageSetting* language) const;
    // The path with the language folder taken out; empty for a path below no language root.
    std::string GetCommonMaterialPath(const std::string& path) const;
    // fileName with every language's prefix and suffix removed, language by language.
    std::string GetCommonFileName(const std::string& fileName) const;
    // Cut at the first language (in list order) whose folder name is a component of the path.
    LanguagePathSplit SplitPathAtLanguageFolderName(const std::string& path) const;
    // Cut at the nearest flagged waveform folder above the path that is a language's folder.
    LanguagePathSplit SplitPathAtLanguageFolder(const std::string& path) const;
    // Cut below the nearest flagged waveform folder above the path that is no language's folder.
    LanguagePathSplit SplitPathAtLanguageRoot(const std::string& path) const;

    // fileName without the first ignored-suffix word it ends with, then with prefix and suffix added.
    static std::string ApplyLanguageAffixes(const std::string& fileName, const std::string& prefix,
                                            const std::string& suffix, const std::string& ignoredSuffixes);
    // The same with language's texts; fileName unchanged for a null language.
    static std::string ApplyLanguageAffixes(const std::string& fileName, const TwEmLanguageSetting* language);
    static std::string TrimLeadingSlash(const std::string& path);
    static std::string JoinLanguageMaterialPath(const std::string& base, const std::string& folderName,
                                                const std::string& fileName);
    // Removes a non-empty prefix shorter than the name from its front, then the same for the suffix.
    static std::string RemovePrefixAndSuffix(const std::string& fileName, const std::string& prefix,
                                             const std::string& suffix);
    // The first language whose folder name equals name exactly; null when none.
    TwEmLanguageSetting* FindLanguageSettingByFolderName(const std::string& name) const;
    // The first language whose lower-cased folder name equals name as given; null when none.
    TwEmLanguageSetting* FindLanguageSettingByLowerFolderName(const std::string& name) const;

    // The language settings of a project root (exact types: global folder, language-setting folder,
    // settings); empty when a step is missing.
    static std::vector<TwEmLanguageSetting*> CollectLanguageSettings(Pelago2Object* root);

    Pelago2Object* root = nullptr;
    std::vector<TwEmLanguageSetting*> languageSettings;
    TwEmLanguageSetting* currentLanguageSetting = nullptr;

private:
    // The object at path (one leading "/" dropped) from root, letter case ignored.
    Pelago2Object* LookUp(const std::string& path) const;
    TwEmWaveform* LookUpWaveform(const std::string& path) const;
    // Calls visit(folderPart, object) for each folder part of path from the nearest upwards, until visit
    // returns true (found), the part is empty or no longer shrinks, or a material-info file is met.
    template <class Visit>
    void WalkUpFolders(const std::string& path, Visit&& visit) const;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
