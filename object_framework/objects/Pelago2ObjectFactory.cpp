#include "object_framework/objects/Pelago2ObjectFactory.h"

#include <atomic>
#include <functional>
#include <map>

#include "object_framework/objects/Pelago2Object.h"

namespace Vyrco::Pelago {

namespace {

using Table = std::map<std::string, Pelago2ObjectFactory::CreateFunction, std::less<>>;

Table& TheTable() {
    static Table table;
    return table;
}

// Bumped by every change of the table, so that a per-thread last-created entry made before the change
// is never used after it (entries are map nodes, which a Clear frees).
std::atomic<std::uint64_t> tableGeneration{1};

struct LastCreated {
    std::uint64_t generation = 0;
    const Table::value_type* entry = nullptr;
};

// Per thread: worker threads that create objects do not share, and so do not race on, the cache.
thread_local LastCreated lastCreated;

void Insert(std::string typeName, Pelago2ObjectFactory::CreateFunction function) {
    if (function == nullptr) {
        return;
    }
    if (TheTable().try_emplace(std::move(typeName), function).second) {
        tableGeneration.fetch_add(1, std::memory_order_release);
    }
}

}  // namespace

void Pelago2ObjectFactory::Register(const char* typeName, CreateFunction function) {
    if (typeName == nullptr) {
        return;
    }
    Insert(typeName, function);
}

void Pelago2ObjectFactory::Register(std::string typeName, CreateFunction function) {
    Insert(std::move(typeName), function);
}

Pelago2Object* Pelago2ObjectFactory::Create(const char* typeName) {
    if (typeName == nullptr) {
        return nullptr;
    }
    const Table& table = TheTable();
    const auto it = table.find(std::string_view(typeName));
    return it == table.end() ? nullptr : it->second();
}

Pelago2Object* Pelago2ObjectFactory::Create(const std::string& typeName) {
    const std::uint64_t generation = tableGeneration.load(std::memory_order_acquire);
    const Table::value_type* entry = nullptr;
    if (lastCreated.generation == generation && lastCreated.entry != nullptr &&
        lastCreated.entry->first == typeName) {
        entry = lastCreated.entry;
    } else {
        const Table& table = TheTable();
        const auto it = table.find(typeName);
        if (it == table.end()) {
            return nullptr;
        }
        entry = &*it;
    }
    Pelago2Object* object = entry->second();
    lastCreated.generation = generation;
    lastCreated.entry = entry;
    return object;
}

bool Pelago2ObjectFactory::IsRegistered(const char* typeName) {
    return typeName != nullptr && TheTable().find(std::string_view(typeName)) != TheTable().end();
}

std::uint32_t Pelago2ObjectFactory::Count() {
    return static_cast<std::uint32_t>(TheTable().size());
}

void Pelago2ObjectFactory::Clear() {
    TheTable().clear();
    tableGeneration.fetch_add(1, std::memory_order_release);
}

void Pelago2ObjectFactory::EnsureBaseTypeRegistered() {
    if (IsRegistered(Pelago2Object::StaticTypeName())) {
        return;
    }
    Register(Pelago2Object::StaticTypeName(), &Pelago2Object::CreateInstance);
    RegisterMetaPelago2Object();
}

}  // namespace Vyrco::Pelago
