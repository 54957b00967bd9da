#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreNamespaces.h"
#include "object_framework/components/NotifyEventArgs.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/values/Pelago2Variant.h"
#include "object_framework/values/VyrUuid.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// Preview request codes; what each code reads from the arguments and does belongs to the preview
// component.
using PreviewCommandType = std::int32_t;

// A preview request, sent with TwCoreManager::NotifyPreview. Every member is zero or empty after
// construction except `pointer` and `number`, which the sender sets when its request uses them.
// Pointers are not owned; the shared references are released with the arguments.
class TwPreviewEventArgs : public INotifyEventArgs {
public:
    // One automation value of a TRISK control the preview applies.
    struct TriskAutomodurationInfo {
        Pelago2Object* control = nullptr;
        float value = 0.0f;
    };
    using SharedReference = std::shared_ptr<void>;
    // One playing item of an object, as the preview reports them per object.
    struct ObjectItem {
        vyr_uuid objectUuid;
        std::int64_t playbackId = 0;
    };

    explicit TwPreviewEventArgs(int type) : type(type) {}
    TwPreviewEventArgs(int type, void* object) : type(type), object(object) {}
    TwPreviewEventArgs(int type, void* object, int objectNumber)
        : type(type), object(object), objectNumber(objectNumber) {}
    // Takes the elements; the given vector is left empty and without storage.
    TwPreviewEventArgs(int type, std::vector<Pelago2Object*>&& objects);
    TwPreviewEventArgs(int type, std::vector<SharedReference>&& references)
        : type(type), references(std::move(references)) {}
    // Names the second object of a request (a plain pointer would pick the object form).
    struct SecondObject {
        void* pointer = nullptr;
    };
    TwPreviewEventArgs(int type, SecondObject second) : type(type), secondObject(second.pointer) {}

    std::vector<Pelago2Variant> values;
    void* pointer = nullptr;
    int number = 0;
    int volumePercent = 100;
    int option = 0;
    std::intptr_t words[4] = {0, 0, 0, 0};
    float amount = 0.0f;
    std::vector<TriskAutomodurationInfo> automodulationInfos;
    std::vector<std::pair<std::intptr_t, std::intptr_t>> wordPairs;
    std::vector<SharedReference> sharedObjects;
    std::vector<std::intptr_t> wordList;
    std::string text;
    std::function<void()> callback;
    PreviewCommandType type = 0;
    void* object = nullptr;
    int objectNumber = 0;
    void* secondObject = nullptr;
    std::vector<SharedReference> references;
    std::vector<Pelago2Object*> objects;
    std::vector<ObjectItem> objectItems;

    // The first of objectItems whose object id equals uuid; null when none.
    ObjectItem* FindItemByUuid(const vyr_uuid& uuid);
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
