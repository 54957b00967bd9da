#include "object_framework/reflection/ClassRegistry.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "object_framework/messages/ReflectionMessages.h"

namespace Vyrco::Reflection {

using namespace Vyrco::Pelago;

namespace {

// One registered class with its lazily built view. The view pointer is published with release order
// after the view is complete, so a reader on another thread that sees it sees a finished view; the
// build itself runs under the registry's build lock.
struct ClassEntry {
    explicit ClassEntry(MetaInfo m) : meta(std::move(m)) {}
    MetaInfo meta;
    std::atomic<const ClassTypeInfo*> view{nullptr};
    std::unique_ptr<ClassTypeInfo> ownedView;
};

struct Registry {
    // Entries are held by pointer so that MetaInfo and view addresses never move.
    std::unordered_map<TypeKey, std::unique_ptr<ClassEntry>> classes;
    std::unordered_map<std::string, TypeKey, TransparentStringHash, std::equal_to<>> names;
    std::unordered_map<TypeKey, const Pelago2Object*> defaults;
    std::mutex buildMutex;

    ~Registry() { Clear(); }

    void Clear() {
        for (auto& entry : classes) {
            entry.second->meta.DeleteAttributes();
        }
        classes.clear();
        defaults.clear();
        names.clear();
    }
};

// Built on first use, so that registration from other translation units' static initialisers finds it.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

const ClassTypeInfo& EmptyClassTypeInfo() {
    static const ClassTypeInfo empty;
    return empty;
}

ClassEntry* FindEntry(const TypeKey& key) noexcept {
    Registry& registry = TheRegistry();
    const auto it = registry.classes.find(key);
    return it == registry.classes.end() ? nullptr : it->second.get();
}

const ClassTypeInfo& ViewOf(ClassEntry& entry) {
    if (const ClassTypeInfo* view = entry.view.load(std::memory_order_acquire)) {
        return *view;
    }
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.buildMutex);
    if (const ClassTypeInfo* view = entry.view.load(std::memory_order_relaxed)) {
        return *view;
    }
    std::vector<const MetaInfo*> bases;
    bases.reserve(entry.meta.GetBases().size());
    for (const TypeKey& baseKey : entry.meta.GetBases()) {
        const ClassEntry* base = FindEntry(baseKey);
        if (base == nullptr) {
            // Nothing is cached: the next look-up tries again, and succeeds once the base is registered.
            throw ReflectionMessages::kUnknownTypeClassTypeInfoConstructor;
        }
        bases.push_back(&base->meta);
    }
    entry.ownedView = std::make_unique<ClassTypeInfo>(&entry.meta, std::move(bases));
    entry.view.store(entry.ownedView.get(), std::memory_order_release);
    return *entry.ownedView;
}

void CollectAttributes(const MetaInfo& meta, std::unordered_set<const Attribute*>& out) {
    out.insert(meta.GetAttributes().begin(), meta.GetAttributes().end());
    for (const auto& field : meta.GetFields()) {
        out.insert(field.second.GetAttributes().begin(), field.second.GetAttributes().end());
    }
}

void DeleteUnsharedAttributes(FieldMap fields, std::vector<Attribute*> attributes) {
    std::unordered_set<const Attribute*> keep;
    for (const auto& entry : TheRegistry().classes) {
        CollectAttributes(entry.second->meta, keep);
    }
    std::unordered_set<const Attribute*> deleted;
    const auto release = [&](Attribute* attribute) {
        if (attribute != nullptr && keep.count(attribute) == 0 && deleted.insert(attribute).second) {
            delete attribute;
        }
    };
    for (Attribute* attribute : attributes) {
        release(attribute);
    }
    for (auto& field : fields) {
        for (Attribute* attribute : field.second.GetAttributes()) {
            release(attribute);
        }
    }
}

}  // namespace

void RegisterClassTypeInfo(const TypeKey& key, const char* typeName, FieldMap fields,
                           std::vector<TypeKey> bases, std::vector<Attribute*> attributes, bool isInterface) {
    Registry& registry = TheRegistry();
    std::string name = typeName != nullptr ? typeName : "";
    if (registry.classes.find(key) == registry.classes.end()) {
        registry.classes.emplace(
            key, std::make_unique<ClassEntry>(MetaInfo(key, std::move(bases), name, isInterface,
                                                       std::move(fields), std::move(attributes))));
    } else {
        // The first description stays. The attributes of the ignored one would be owned by nobody, so
        // they go now, except any that a registered description holds as well (a repeated
        // registration that passes the same attribute objects again).
        DeleteUnsharedAttributes(std::move(fields), std::move(attributes));
    }
    registry.names.try_emplace(std::move(name), key);
}

void RegisterDefaultValueObject(const TypeKey& key, const Pelago2Object* object) {
    TheRegistry().defaults.try_emplace(key, object);
}

const ClassTypeInfo* FindClassTypeInfoPtr(const TypeKey& key) {
    ClassEntry* entry = FindEntry(key);
    return entry == nullptr ? nullptr : &ViewOf(*entry);
}

const ClassTypeInfo& FindClassTypeInfo(const TypeKey& key, bool& found) {
    const ClassTypeInfo* view = FindClassTypeInfoPtr(key);
    found = view != nullptr;
    return found ? *view : EmptyClassTypeInfo();
}

const ClassTypeInfo& GetClassTypeInfo(const TypeKey& key) {
    const ClassTypeInfo* view = FindClassTypeInfoPtr(key);
    if (view == nullptr) {
        throw ReflectionMessages::kUnknownTypeGetClassTypeInfo;
    }
    return *view;
}

const Field& GetField(const TypeKey& key, std::string_view name) {
    return GetClassTypeInfo(key).GetField(name);
}

std::string GetTypeName(const TypeKey& key) {
    const ClassTypeInfo* view = FindClassTypeInfoPtr(key);
    return view == nullptr ? std::string() : view->GetTypeName();
}

const TypeKey& FindTypeKeyByName(std::string_view name) noexcept {
    const auto& names = TheRegistry().names;
    const auto it = names.find(name);
    return it == names.end() ? TypeKey::Unknown() : it->second;
}

bool IsDerivedFrom(const TypeKey& key, const TypeKey& baseKey) noexcept {
    const ClassEntry* entry = FindEntry(key);
    if (entry == nullptr) {
        return false;
    }
    const auto& bases = entry->meta.GetBases();
    return std::find(bases.begin(), bases.end(), baseKey) != bases.end();
}

bool IsClassRegistered(const TypeKey& key) noexcept {
    return FindEntry(key) != nullptr;
}

bool IsInterfaceType(const TypeKey& key) noexcept {
    const ClassEntry* entry = FindEntry(key);
    return entry != nullptr && entry->meta.IsInterface();
}

std::vector<TypeKey> GetDerivedTypeKeys(const TypeKey& key) {
    std::vector<TypeKey> keys;
    for (const auto& entry : TheRegistry().classes) {
        const auto& bases = entry.second->meta.GetBases();
        if (std::find(bases.begin(), bases.end(), key) != bases.end()) {
            keys.push_back(entry.first);
        }
    }
    return keys;
}

std::vector<TypeKey> GetRegisteredTypeKeys() {
    std::vector<TypeKey> keys;
    keys.reserve(TheRegistry().classes.size());
    for (const auto& entry : TheRegistry().classes) {
        keys.push_back(entry.first);
    }
    return keys;
}

const Pelago2Object* FindDefaultValueObject(const TypeKey& key) noexcept {
    const auto& defaults = TheRegistry().defaults;
    const auto it = defaults.find(key);
    return it == defaults.end() ? nullptr : it->second;
}

void BuildAllClassTypeInfos() {
    for (auto& entry : TheRegistry().classes) {
        ViewOf(*entry.second);
    }
}

void ClearClassTypeInfos() {
    TheRegistry().Clear();
}

}  // namespace Vyrco::Reflection
