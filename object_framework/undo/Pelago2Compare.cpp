#include "object_framework/undo/Pelago2Compare.h"

#include <algorithm>
#include <iostream>

#include "object_framework/messages/SerializationMessages.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_framework/values/VyrColor.h"

namespace Vyrco::Pelago::Undo {

using namespace Vyrco::Graphics;
using namespace Vyrco::Reflection;

namespace M = SerializationMessages;

Pelago2Compare::Pelago2Compare(Pelago2Manager* manager) : manager_(manager) {}

void Pelago2Compare::SetErrorHandler(Pelago2ErrorHandler handler) {
    errorHandler_ = std::move(handler);
}

void Pelago2Compare::SetProgressCallback(Pelago2ProgressCallback callback) {
    progress_ = std::move(callback);
}

void Pelago2Compare::Compare(std::ostream& out, Pelago2Object* first, Pelago2Object* second) {
    for (int side = 0; side < 2; ++side) {
        nodes_[side].clear();
        byPath_[side].clear();
    }
    abort_ = false;
    Pelago2Object* roots[2] = {first, second};
    for (int side = 0; side < 2; ++side) {
        if (roots[side] == nullptr)
            continue;
        total_ = static_cast<int>(roots[side]->GetChildCount(false));
        CollectTree(roots[side], side);
        if (abort_)
            return;
    }
    for (const Pelago2CsvNode& a : nodes_[0]) {
        if (byPath_[1].count(a.Path) == 0)
            out << "Removed " << a.Path << std::endl;
    }
    for (const Pelago2CsvNode& b : nodes_[1]) {
        if (byPath_[0].count(b.Path) == 0)
            out << "Added " << b.Path << std::endl;
    }
    // A root that records no field has no row: there is no root pair then.
    const bool rootPair = !nodes_[0].empty() && !nodes_[1].empty();
    if (rootPair)
        CompareNodes(out, nodes_[0].front(), nodes_[1].front());
    for (size_t i = 0; i < nodes_[0].size(); ++i) {
        const Pelago2CsvNode& a = nodes_[0][i];
        auto it = byPath_[1].find(a.Path);
        if (it == byPath_[1].end())
            continue;
        if (rootPair && i == 0 && it->second == 0)
            continue;  // the roots were compared above
        CompareNodes(out, a, nodes_[1][it->second]);
    }
}

void Pelago2Compare::CompareNodes(std::ostream& out, const Pelago2CsvNode& a, const Pelago2CsvNode& b) {
    for (const auto& [key, text] : a.Fields) {
        auto other = b.Fields.find(key);
        if (other == b.Fields.end()) {
            out << "Different no value " << a.Path << " [" << key << "]" << std::endl;
        } else if (other->second != text) {
            out << "Different " << a.Path << " [" << key << "] " << text << " != " << other->second
                << std::endl;
        }
    }
}

void Pelago2Compare::CollectTree(Pelago2Object* root, int side) {
    CollectFields(root, side);
    if (prefix_[side].empty() && !nodes_[side].empty())
        prefix_[side] = nodes_[side].front().Path;
    if (!abort_ && root->HasChildren())
        CollectChildren(root->GetFirstChild(), side);
}

void Pelago2Compare::CollectChildren(Pelago2Object* first, int side) {
    total_ = static_cast<int>(first->GetChildCount(false));
    for (Pelago2Object* object = first; object != nullptr; object = object->GetNext()) {
        CollectFields(object, side);
        if (abort_)
            return;
        if (object->HasChildren())
            CollectChildren(object->GetFirstChild(), side);
        ++count_;
        if (progress_)
            progress_(count_, total_, abort_);
        if (abort_)
            return;
    }
}

void Pelago2Compare::CollectFields(Pelago2Object* object, int side) {
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    for (const std::string& name : info.GetFieldNames(true)) {
        SetProperty(object, info, name, side);
        if (abort_)
            return;
    }
}

void Pelago2Compare::SetProperty(Pelago2Object* object, const ClassTypeInfo& info, const std::string& name,
                                 int side) {
    try {
        const Field& field = info.GetField(name);
        if (!field.IsPersistent() || !field.HasSetter())
            return;
        const TypeKey& type = field.GetType();
        std::string text;
        if (type.IsPointer()) {
            if (!IsClassRegistered(TypeKey::Decay(type)))
                return;
            // Reference fields point at classes whose Pelago2Object base sits
            // at offset 0 (single inheritance below Pelago2Object).
            const Pelago2Object* target = *static_cast<Pelago2Object* const*>(field.GetValue(object, type));
            if (target == nullptr)
                return;
            text = target->GetPath();
            if (text.compare(0, 2, "//") == 0)
                text.erase(0, 1);
            if (text.empty())
                return;
        } else {
            text = Pelago2Converter::ToString(object, field);
            const bool isString = type == TypeKey::String();
            if (isString && !field.IsOmitIfDefault() && text.empty())
                return;
            if (isString || type == TypeKeyOf<VyrColor>())
                text = "\"" + text + "\"";
        }
        std::string key = object->GetIndexedPath();
        std::replace(key.begin(), key.end(), ':', '_');
        const std::string& prefix = prefix_[side];
        if (!prefix.empty()) {
            for (size_t at = key.find(prefix); at != std::string::npos; at = key.find(prefix, at)) {
                key.erase(at, prefix.size());
            }
        }
        auto found = byPath_[side].find(key);
        if (found == byPath_[side].end()) {
            Pelago2CsvNode node;
            node.Path = key;
            node.Type = info.GetTypeName();
            node.Fields.emplace(name, std::move(text));
            byPath_[side].emplace(key, nodes_[side].size());
            nodes_[side].push_back(std::move(node));
        } else {
            Pelago2CsvNode& node = nodes_[side][found->second];
            node.Type = info.GetTypeName();
            node.Fields[name] = std::move(text);
        }
    } catch (const char* thrown) {
        ReportError(Pelago2ErrorType::Error, std::string(M::kCompareException) + thrown, abort_);
    }
}

void Pelago2Compare::ReportError(const Pelago2ErrorType& kind, const std::string& message, bool& abort) {
    if (errorHandler_) {
        errorHandler_(kind, message, abort);
    } else {
        std::cerr << message << std::endl;
    }
}

}  // namespace Vyrco::Pelago::Undo
