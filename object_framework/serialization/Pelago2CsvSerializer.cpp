#include "object_framework/serialization/Pelago2CsvSerializer.h"

#include <algorithm>
#include <iostream>

#include "object_framework/messages/SerializationMessages.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/serialization/Pelago2CsvText.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_framework/values/VyrColor.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Graphics;
using namespace Vyrco::Reflection;

namespace N = SerializationNames;
namespace M = SerializationMessages;

namespace {

std::string RemoveAll(std::string text, const std::string& part) {
    if (part.empty())
        return text;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

}  // namespace

Pelago2CsvSerializer::Pelago2CsvSerializer(Pelago2Manager* manager) : manager_(manager) {}

Pelago2CsvSerializer::~Pelago2CsvSerializer() {
    manager_ = nullptr;
}

void Pelago2CsvSerializer::Release() {
    manager_ = nullptr;
    delete this;
}

void Pelago2CsvSerializer::SetErrorHandler(Pelago2ErrorHandler handler) {
    errorHandler_ = std::move(handler);
}

void Pelago2CsvSerializer::SetProgressCallback(Pelago2ProgressCallback callback) {
    progress_ = std::move(callback);
}

void Pelago2CsvSerializer::AddObjects(const std::vector<Pelago2Object*>& objects) {
    for (Pelago2Object* object : objects) {
        if (object == nullptr)
            continue;
        AddObject(object);
        if (object->HasChildren())
            AddChildren(object->GetFirstChild());
    }
}

bool Pelago2CsvSerializer::Serialize(std::ostream& out, const std::vector<Pelago2Object*>& objects,
                                     std::string formatName, std::string version, std::string typePrefix,
                                     bool sortByType, bool writeAll) {
    abort_ = false;
    writeAll_ = writeAll;
    current_ = 1;
    total_ = 0;
    for (Pelago2Object* object : objects) {
        if (object != nullptr)
            total_ += static_cast<int>(object->GetChildCount(true)) + 1;
    }
    fieldCache_.clear();
    nodes_.clear();
    nodeByPath_.clear();
    AddObjects(objects);

    out << formatName << ',' << version << std::endl;
    std::vector<std::string> columns;
    {
        std::unordered_map<std::string, bool> seen;
        for (const Pelago2CsvNode& node : nodes_) {
            for (const auto& cell : node.Fields) {
                if (seen.emplace(cell.first, true).second)
                    columns.push_back(cell.first);
            }
        }
    }
    std::sort(columns.begin(), columns.end());
    out << N::kCsvPath << ',' << N::kCsvType << ',';
    for (const std::string& column : columns)
        out << Pelago2CsvText::QuoteIfNeeded(column) << ',';
    out << std::endl;

    if (sortByType) {
        std::stable_sort(nodes_.begin(), nodes_.end(), [](const Pelago2CsvNode& a, const Pelago2CsvNode& b) {
            if (a.Type.empty() || b.Type.empty() || a.Type == b.Type)
                return a.Index < b.Index;
            return a.Type < b.Type;
        });
    }
    for (const Pelago2CsvNode& node : nodes_) {
        out << Pelago2CsvText::QuoteIfNeeded(Pelago2Utility::GetParentPath(node.Path)) << ','
            << Pelago2CsvText::QuoteIfNeeded(RemoveAll(node.Type, typePrefix));
        for (const std::string& column : columns) {
            out << ',';
            auto it = node.Fields.find(column);
            if (it != node.Fields.end())
                out << it->second;
        }
        out << std::endl;
    }
    return !abort_;
}

void Pelago2CsvSerializer::AddChildren(Pelago2Object* first) {
    for (Pelago2Object* object = first; object != nullptr; object = object->GetNext()) {
        AddObject(object);
        if (abort_)
            return;
        if (object->HasChildren())
            AddChildren(object->GetFirstChild());
        ++current_;
        bool stop = false;
        ReportProgress(current_, total_, stop);
        if (stop)
            abort_ = true;
        if (abort_)
            return;
    }
}

void Pelago2CsvSerializer::AddObject(Pelago2Object* object) {
    const ClassFields* fields = nullptr;
    try {
        fields = &GetSerializableFields(object);
    } catch (const char* text) {
        ReportError(Pelago2ErrorType::Error, std::string(M::kCsvWriteException) + text, abort_);
        return;
    }
    const std::string path = object->GetIndexedPath();
    for (const Field* field : fields->fields) {
        SetProperty(object, path, *fields->info, *field);
        if (abort_)
            return;
    }
}

const Pelago2CsvSerializer::ClassFields& Pelago2CsvSerializer::GetSerializableFields(
    const Pelago2Object* object) {
    const TypeKey& key = object->GetTypeKey();
    auto it = fieldCache_.find(key);
    if (it != fieldCache_.end())
        return it->second;
    ClassFields entry;
    entry.info = &GetClassTypeInfo(key);
    for (const Field* field : entry.info->GetOrderedFields()) {
        if (field->IsPersistent() && field->HasSetter())
            entry.fields.push_back(field);
    }
    return fieldCache_.emplace(key, std::move(entry)).first->second;
}

void Pelago2CsvSerializer::SetProperty(Pelago2Object* object, const std::string& path,
                                       const ClassTypeInfo& info, const Field& field) {
    std::string cell;
    try {
        if (!writeAll_ && field.IsOmitIfDefault() && Pelago2Converter::IsDefaultValue(object, info, field))
            return;
        const TypeKey& type = field.GetType();
        if (type.IsPointer()) {
            if (!IsClassRegistered(TypeKey::Decay(type)))
                return;
            // Reference fields point at classes whose Pelago2Object base sits
            // at offset 0 (single inheritance below Pelago2Object).
            const Pelago2Object* target = *static_cast<Pelago2Object* const*>(field.GetValue(object, type));
            if (target == nullptr)
                return;
            std::string value = target->GetPath();
            if (value.compare(0, 2, "//") == 0)
                value.erase(0, 1);
            if (value.empty())
                return;
            cell = Pelago2CsvText::QuoteIfNeeded(value);
        } else {
            const std::string text = field.GetName() == N::kPelagoName
                                         ? object->GetIndexedName()
                                         : Pelago2Converter::ToString(object, field);
            const bool isString = type == TypeKey::String();
            if (isString && !field.IsOmitIfDefault() && text.empty())
                return;
            cell = isString || type == TypeKeyOf<VyrColor>() ? Pelago2CsvText::Quote(text)
                                                             : Pelago2CsvText::QuoteIfNeeded(text);
        }
    } catch (const char* text) {
        ReportError(Pelago2ErrorType::Error, std::string(M::kCsvWriteException) + text, abort_);
        return;
    }
    auto found = nodeByPath_.find(path);
    if (found == nodeByPath_.end()) {
        Pelago2CsvNode node;
        node.Path = path;
        node.Type = info.GetTypeName();
        node.Depth = static_cast<int32_t>(object->GetDepth());
        node.Index = static_cast<int32_t>(nodes_.size());
        node.Fields.emplace(field.GetName(), std::move(cell));
        nodeByPath_.emplace(path, nodes_.size());
        nodes_.push_back(std::move(node));
    } else {
        Pelago2CsvNode& node = nodes_[found->second];
        node.Type = info.GetTypeName();
        node.Fields[field.GetName()] = std::move(cell);
    }
}

void Pelago2CsvSerializer::ReportError(const Pelago2ErrorType& kind, const std::string& message,
                                       bool& abort) {
    if (errorHandler_) {
        errorHandler_(kind, message, abort);
    } else {
        std::cerr << message << std::endl;
    }
}

void Pelago2CsvSerializer::ReportProgress(const int& current, const int& total, bool& stop) {
    if (progress_) {
        progress_(current, total, stop);
        if (stop)
            abort_ = true;
    }
}

}  // namespace Vyrco::Pelago
