#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/CoreNamespaces.h"
#include "object_framework/components/NotifyEventArgs.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/values/Pelago2Variant.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// The texts a common event carries (a message, a question, the notes of a load) and the answer a
// question's handler gives back. Moved, never copied, into the event.
struct TwCommonEventParameter {
    TwCommonEventParameter() = default;
    TwCommonEventParameter(std::string text, std::string detailText)
        : text(std::move(text)), detailText(std::move(detailText)) {}
    explicit TwCommonEventParameter(std::vector<std::pair<std::string, std::string>> pairs)
        : pairs(std::move(pairs)) {}
    // Moving leaves the source empty (the answer back to false), so a sender never reads a stale
    // answer from its own record after handing it over.
    TwCommonEventParameter(TwCommonEventParameter&& other) noexcept { *this = std::move(other); }
    TwCommonEventParameter& operator=(TwCommonEventParameter&& other) noexcept;
    TwCommonEventParameter(const TwCommonEventParameter&) = delete;
    TwCommonEventParameter& operator=(const TwCommonEventParameter&) = delete;

    std::string text;
    std::string detailText;
    std::vector<std::pair<std::string, std::string>> pairs;
    // Written by the handler of a question (type 12): true to go on.
    bool answer = false;
};

// A common event of the tool (project opened, save started, show a message, ask a question, ...),
// sent with TwCoreManager::NotifyCommon. The object is not owned. Plain value; no locking.
class TwCommonEventArgs : public INotifyEventArgs {
public:
    TwCommonEventArgs(int type, Pelago2Object* object) : type(type), object(object) {}
    TwCommonEventArgs(int type, Pelago2Object* object, TwCommonEventParameter&& parameter)
        : type(type), object(object), parameter(std::move(parameter)) {}
    TwCommonEventArgs(int type, std::vector<Pelago2Variant>&& values) : type(type), values(std::move(values)) {}

    int GetType() const { return type; }
    Pelago2Object* GetObject() const { return object; }
    TwCommonEventParameter& GetParameter() { return parameter; }
    const std::vector<Pelago2Variant>& GetValues() const { return values; }

    int type = 0;
    Pelago2Object* object = nullptr;
    TwCommonEventParameter parameter;
    std::vector<Pelago2Variant> values;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
