#include "core/naming/TwObjectNameRules.h"

#include <algorithm>
#include <set>

#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

void AppendKeys(const std::vector<Pelago2Object*>& objects, std::vector<std::string>& out) {
    out.reserve(out.size() + objects.size());
    for (const Pelago2Object* object : objects) {
        out.push_back(TwObjectNameRules::UpperKey(object->GetName()));
    }
}

// The first free name from start on; isFree probes an upper-case key. The exhaustion step keeps the
// search finite: every round lengthens the base.
template <class IsFree>
std::string SearchFreeName(const IsFree& isFree, std::string base, std::int64_t start, const std::string& infix,
                           int width, std::int64_t restart) {
    start = std::max<std::int64_t>(start, 0);
    restart = std::max<std::int64_t>(restart, 0);
    for (;;) {
        for (std::int64_t n = start; n <= TwObjectNameRules::kMaxSuffixNumber; ++n) {
            std::string candidate = base + TwObjectNameRules::FormatNameSuffix(n, width, infix);
            if (isFree(TwObjectNameRules::UpperKey(candidate))) {
                return candidate;
            }
        }
        base += TwObjectNameRules::FormatNameSuffix(start, width, infix);
        start = restart;
    }
}

// Infix, start and width of a copy name (the copy-name suffix of the configuration, or the name's own
// trailing number).
struct CopyNumbering {
    std::string base;
    std::string infix;
    std::int64_t start = 1;
    int width = 1;
};

CopyNumbering ChooseCopyNumbering(const std::string& name, const TwEmToolConfig* config) {
    CopyNumbering numbering;
    numbering.base = name;
    if (config != nullptr && config->GetUseCopyNameSuffix()) {
        numbering.infix = config->GetCopyNameSuffix();
        numbering.width = static_cast<int>(std::min<std::uint32_t>(config->GetCopyNameSuffixDigits(), 1024));
        return numbering;
    }
    TwObjectNameRules::SplitNameNumber(name, numbering.base, numbering.start, numbering.width);
    return numbering;
}

std::string CopyNameAmong(const std::vector<std::string>& names, const std::string& name,
                          const TwEmToolConfig* config) {
    if (names.empty() || TwObjectNameRules::IsNameFree(names, TwObjectNameRules::UpperKey(name))) {
        return name;
    }
    const CopyNumbering numbering = ChooseCopyNumbering(name, config);
    return TwObjectNameRules::NextFreeName(names, numbering.base, numbering.start, numbering.infix, numbering.width,
                                           1);
}

}  // namespace

std::string TwObjectNameRules::UpperKey(const std::string& name) {
    std::string key;
    Pelago2Utility::ToUpper(name, key);
    return key;
}

std::vector<std::string> TwObjectNameRules::CollectNamesInScope(Pelago2Object* parent, const TypeKey& type) {
    std::vector<std::string> names;
    if (parent == nullptr) {
        return names;
    }
    std::vector<Pelago2Object*> objects;
    if (type == TypeKey::Unknown()) {
        for (Pelago2Object* child = parent->GetFirstChild(); child != nullptr; child = child->GetNext()) {
            objects.push_back(child);
        }
    } else if (type == TypeKeyOf<TwEmCueSynthCue>()) {
        Pelago2Object* sheet = Pelago2Utility::FindAncestorOfType(parent, TypeKeyOf<TwEmCueSheet>(), false, true);
        Pelago2Utility::CollectChildrenOfType(sheet, objects, type, true, true);
    } else if (type == TypeKeyOf<TwEmCategory>()) {
        Pelago2Object* folder =
            Pelago2Utility::FindAncestorOfType(parent, TypeKeyOf<TwEmCategoryFolder>(), false, true);
        Pelago2Utility::CollectChildrenOfType(folder, objects, type, true, true);
    } else {
        Pelago2Utility::CollectChildrenOfType(parent, objects, type, false, true);
    }
    AppendKeys(objects, names);
    std::sort(names.begin(), names.end());
    return names;
}

bool TwObjectNameRules::IsNameFree(const std::vector<std::string>& names, const std::string& key) {
    const auto found = std::lower_bound(names.begin(), names.end(), key);
    return found == names.end() || *found != key;
}

bool TwObjectNameRules::SplitNameNumber(const std::string& name, std::string& base, std::int64_t& number,
                                        int& width) {
    base = name;
    if (name.empty() || name.back() < '0' || name.back() > '9') {
        return false;
    }
    // The separator must stand right before the trailing run of digits.
    std::size_t digitsBegin = name.size();
    while (digitsBegin > 0 && name[digitsBegin - 1] >= '0' && name[digitsBegin - 1] <= '9') {
        --digitsBegin;
    }
    if (digitsBegin == 0 || name[digitsBegin - 1] != kNameSeparator[0]) {
        return false;
    }
    const std::size_t digitCount = name.size() - digitsBegin;
    if (digitCount > kMaxNumberDigits) {
        return false;
    }
    std::int64_t value = 0;
    for (std::size_t i = digitsBegin; i < name.size(); ++i) {
        value = value * 10 + (name[i] - '0');
    }
    const std::int64_t candidate = std::max(value, number);
    if (candidate > kMaxSplitNumber) {
        return false;
    }
    base = name.substr(0, digitsBegin - 1);
    number = candidate;
    width = static_cast<int>(digitCount);
    return true;
}

std::string TwObjectNameRules::FormatNameSuffix(std::int64_t number, int width, const std::string& infix) {
    const std::string digits = std::to_string(number);
    std::string suffix = kNameSeparator + infix;
    if (width > static_cast<int>(digits.size())) {
        suffix.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return suffix + digits;
}

std::string TwObjectNameRules::NextFreeName(const std::vector<std::string>& names, std::string base,
                                            std::int64_t start, const std::string& infix, int width,
                                            std::int64_t restart) {
    return SearchFreeName([&names](const std::string& key) { return IsNameFree(names, key); }, std::move(base),
                          start, infix, width, restart);
}

std::string TwObjectNameRules::MakeUniqueNameAmong(const std::vector<std::string>& names, const std::string& name,
                                                   std::int64_t start) {
    if (names.empty() || IsNameFree(names, UpperKey(name))) {
        return name;
    }
    std::string base;
    std::int64_t unused = 0;
    int width = 1;
    SplitNameNumber(name, base, unused, width);
    return NextFreeName(names, base, start, std::string(), 1, start);
}

std::string TwObjectNameRules::MakeUniqueName(Pelago2Object* parent, const std::string& name, std::int64_t start,
                                              const TypeKey& type) {
    return MakeUniqueNameAmong(CollectNamesInScope(parent, type), name, start);
}

int TwObjectNameRules::GetNameSuffixStartNumber(const TwEmToolConfig* config) {
    return config == nullptr ? 0 : std::max<std::int32_t>(config->GetNameSuffixStartNumber(), 0);
}

std::string TwObjectNameRules::MakeCopyName(Pelago2Object* parent, const Pelago2Object* object,
                                            const TwEmToolConfig* config) {
    if (object == nullptr) {
        return std::string();
    }
    return CopyNameAmong(CollectNamesInScope(parent, object->GetTypeKey()), object->GetName(), config);
}

std::string TwObjectNameRules::MakeCopyNameWithReserved(Pelago2Object* parent, const Pelago2Object* object,
                                                        const std::vector<std::string>& reserved,
                                                        const TwEmToolConfig* config) {
    if (reserved.empty()) {
        return MakeCopyName(parent, object, config);
    }
    if (object == nullptr) {
        return std::string();
    }
    std::vector<std::string> names = CollectNamesInScope(parent, object->GetTypeKey());
    for (const std::string& name : reserved) {
        names.push_back(UpperKey(name));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return CopyNameAmong(names, FileUtility::GetFileNameWithoutExtension(object->GetName()), config);
}

std::vector<std::string> TwObjectNameRules::MakeCopyNames(Pelago2Object* parent, const std::vector<std::string>& names,
                                                          const TwEmToolConfig* config, const TypeKey& type) {
    const std::vector<std::string> scope = CollectNamesInScope(parent, type);
    if (scope.empty()) {
        return names;
    }
    // A tree keeps the batch's keys sorted as they are added (each after its equal keys).
    std::multiset<std::string> taken(scope.begin(), scope.end());
    const auto isFree = [&taken](const std::string& key) { return taken.find(key) == taken.end(); };
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const std::string& name : names) {
        std::string chosen = name;
        if (!isFree(UpperKey(name))) {
            const CopyNumbering numbering = ChooseCopyNumbering(name, config);
            chosen = SearchFreeName(isFree, numbering.base, numbering.start, numbering.infix, numbering.width, 1);
        }
        taken.insert(UpperKey(chosen));
        result.push_back(std::move(chosen));
    }
    return result;
}

std::unordered_set<std::string> TwObjectNameRules::CollectDspBusNames(Pelago2Object* parent) {
    const std::vector<std::string> names = CollectNamesInScope(parent, TypeKeyOf<TwEmDspBus>());
    return std::unordered_set<std::string>(names.begin(), names.end());
}

std::vector<std::string> TwObjectNameRules::MakeNumberedNames(const std::unordered_set<std::string>& taken,
                                                              const std::string& base, std::int64_t first, int count,
                                                              bool withSeparator) {
    std::vector<std::string> result;
    std::int64_t end = first + std::max(count, 0);
    for (std::int64_t n = first; n < end; ++n) {
        std::string candidate = base + (withSeparator ? kNameSeparator : "") + std::to_string(n);
        if (taken.count(UpperKey(candidate)) == 0) {
            result.push_back(std::move(candidate));
        } else {
            ++end;
        }
    }
    return result;
}

bool TwObjectNameRules::ContainsUpperName(const std::vector<std::string>& keys, const std::string& name) {
    return std::find(keys.begin(), keys.end(), UpperKey(name)) != keys.end();
}

std::string TwObjectNameRules::LookUpMappedName(const std::string& key, const std::map<std::string, std::string>& map) {
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
