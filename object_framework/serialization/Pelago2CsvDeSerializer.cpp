#include "object_framework/serialization/Pelago2CsvDeSerializer.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <unordered_map>

#include "object_framework/messages/SerializationMessages.h"
#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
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

class UndoSuspension {
public:
    explicit UndoSuspension(Pelago2Manager* manager) : manager_(manager) {
        if (manager_ != nullptr)
            manager_->SuspendUndo();
    }
    ~UndoSuspension() {
        if (manager_ != nullptr)
            manager_->ResumeUndo();
    }
    UndoSuspension(const UndoSuspension&) = delete;
    UndoSuspension& operator=(const UndoSuspension&) = delete;

private:
    Pelago2Manager* manager_;
};

Pelago2Object* ReferenceOf(const Pelago2Object* object, const Field& field) {
    // Reference fields point at classes whose Pelago2Object base sits at
    // offset 0 (single inheritance below Pelago2Object).
    return *static_cast<Pelago2Object* const*>(field.GetValue(object, field.GetType()));
}

}  // namespace

Pelago2CsvDeSerializer::Pelago2CsvDeSerializer(Pelago2Manager* manager) : manager_(manager) {}

Pelago2CsvDeSerializer::~Pelago2CsvDeSerializer() {
    manager_ = nullptr;
}

void Pelago2CsvDeSerializer::Release() {
    manager_ = nullptr;
    delete this;
}

void Pelago2CsvDeSerializer::SetErrorHandler(Pelago2ErrorHandler handler) {
    errorHandler_ = std::move(handler);
}

void Pelago2CsvDeSerializer::SetProgressCallback(Pelago2ProgressCallback callback) {
    progress_ = std::move(callback);
}

void Pelago2CsvDeSerializer::SetFieldRenames(FieldRenames&& renames) {
    fieldRenames_ = std::move(renames);
    renames.clear();
}

bool Pelago2CsvDeSerializer::ReadText(const std::string& text, const std::string& formatName,
                                      const std::string& version, const std::string& typePrefix) {
    std::vector<std::vector<std::string>> rows = Pelago2CsvText::SplitRows(text);
    if (rows.size() < 2 || rows[0].size() < 2 || rows[0][0] != formatName || rows[0][1] != version)
        return false;
    std::vector<std::string> columns;
    for (const std::string& cell : rows[1]) {
        if (!cell.empty())
            columns.push_back(Pelago2CsvText::Unquote(cell));
    }
    Columns.insert(Columns.end(), columns.begin(), columns.end());
    for (size_t r = 2; r < rows.size(); ++r) {
        Pelago2CsvNode node;
        for (size_t c = 0; c < rows[r].size() && c < columns.size(); ++c) {
            const std::string& cell = rows[r][c];
            if (columns[c] == N::kCsvPath) {
                node.Path = Pelago2CsvText::Unquote(cell);
            } else if (columns[c] == N::kCsvType) {
                const std::string type = Pelago2CsvText::Unquote(cell);
                if (!type.empty())
                    node.Type = typePrefix + type;
            } else {
                node.Fields[columns[c]] = cell;
            }
        }
        node.Index = static_cast<int32_t>(Nodes.size());
        node.Depth = Pelago2Utility::CountPathSeparators(node.Path);
        Nodes.push_back(std::move(node));
    }
    lineOffset_ = 3;
    return true;
}

Pelago2Object* Pelago2CsvDeSerializer::DeSerialize(const std::string& rootPath) {
    pendingReferences_.clear();
    pendingOrder_.clear();
    // Objects of an earlier run belong to its caller now; a second run binds
    // nothing to them.
    pathTable_.clear();
    UndoSuspension suspension(manager_);
    Pelago2Object* root = Pelago2ObjectFactory::Create(std::string(N::kBaseTypeName));
    if (root == nullptr)
        root = Pelago2Object::CreateInstance();
    root->SetName(N::kRootName);
    pathTable_[rootPath] = root;

    std::stable_sort(Nodes.begin(), Nodes.end(), [](const Pelago2CsvNode& a, const Pelago2CsvNode& b) {
        if (a.Depth >= 0 && b.Depth >= 0 && a.Depth != b.Depth)
            return a.Depth < b.Depth;
        return a.Index < b.Index;
    });
    auto fail = [this, root]() {
        DiscardPlaceholders();
        if (unlinked_ != nullptr)
            unlinked_->DeleteWithChildren();
        unlinked_ = nullptr;
        root->DeleteWithChildren();
        // The table must not keep pointers to what was just destroyed.
        pathTable_.clear();
    };
    try {
        for (const Pelago2CsvNode& node : Nodes) {
            if (!ReadCsvNode(node, root)) {
                fail();
                return nullptr;
            }
        }
        BindReferences();
    } catch (...) {
        fail();
        throw;
    }
    pendingReferences_.clear();
    pendingOrder_.clear();
    return root;
}

bool Pelago2CsvDeSerializer::ReadCsvNode(Pelago2CsvNode node, Pelago2Object* root) {
    bool stop = false;
    auto nameCell = node.Fields.find(N::kPelagoName);
    const std::string rawName =
        nameCell == node.Fields.end() ? std::string() : Pelago2CsvText::UnquoteText(nameCell->second);
    const std::string path = Pelago2CsvText::Unquote(node.Path);

    Pelago2Object* object = nullptr;
    if (!node.Type.empty()) {
        object = Pelago2ObjectFactory::Create(node.Type);
        if (object == nullptr) {
            ReportError(
                Pelago2ErrorType::Error,
                M::kCsvReadLine + std::to_string(lineOffset_ + node.Index) + M::kCsvCreateFailed + node.Type,
                stop);
            return false;
        }
    } else {
        if (rawName != N::kTreeElement)
            ReportError(Pelago2ErrorType::Error, M::kCsvNoType + node.Type, stop);
        object = Pelago2ObjectFactory::Create(std::string(N::kBaseTypeName));
    }

    if (object != nullptr) {
        unlinked_ = object;
        std::string name = rawName;
        if (name.empty()) {
            name = N::kTreeName;
        } else if (name.find(':') != std::string::npos) {
            name = RemoveSiblingIndexSuffixes(name);
        }
        if (!Pelago2Manager::IsValidName(name)) {
            // Only "/" can be left here; the manager would refuse the name.
            ReportError(Pelago2ErrorType::Error, std::string(M::kInvalidName) + M::kValueSep + name, stop);
            std::replace(name.begin(), name.end(), '/', '_');
        }
        object->SetName(name);
        pathTable_[path + "/" + rawName] = object;

        const ClassTypeInfo* info = nullptr;
        // The placeholder each reference field of this row holds. A renamed
        // column and the field's own column can both set one field; the
        // placeholder the first made is then nobody's and is freed here.
        std::unordered_map<const Field*, Pelago2Object*> rowPlaceholders;
        for (const auto& [column, cell] : node.Fields) {
            if (column == N::kPelagoName || cell.empty())
                continue;
            std::string text = cell;
            try {
                bool found = false;
                // Throws for a class the registry does not know: the row's
                // cells cannot be read, which fails the run.
                if (info == nullptr)
                    info = &GetClassTypeInfo(object->GetTypeKey());
                const Field& field = FindField(*info, object->GetTypeKey(), column, found);
                if (!found)
                    continue;
                const TypeKey& type = field.GetType();
                text = type == TypeKey::String() || type == TypeKeyOf<VyrColor>()
                           ? Pelago2CsvText::UnquoteText(cell)
                           : Pelago2CsvText::Unquote(cell);
                if (text.empty())
                    continue;
                const bool reference = type.IsPointer() && field.HasGetter();
                Pelago2Object* before = reference ? ReferenceOf(object, field) : nullptr;
                std::string failure;
                const bool stored = Pelago2Converter::Convert(object, field, text, &failure);
                if (reference) {
                    Pelago2Object* after = ReferenceOf(object, field);
                    Pelago2Object*& made = rowPlaceholders[&field];
                    if (after != before) {
                        if (made != nullptr)
                            made->DeleteWithChildren();
                        made = after;
                    }
                }
                if (!stored || !failure.empty()) {
                    ReportError(Pelago2ErrorType::Error,
                                M::kCsvReadLine + std::to_string(lineOffset_ + node.Index) + ": " + failure +
                                    M::kCsvKey + column,
                                stop);
                }
                if (type.IsPointer()) {
                    auto [it, added] = pendingReferences_.try_emplace(&field);
                    if (added)
                        pendingOrder_.push_back(&field);
                    // Listed once: binding the same field twice would free
                    // the object the first binding stored.
                    if (it->second.empty() || it->second.back() != object)
                        it->second.push_back(object);
                }
            } catch (const char* thrown) {
                ReportError(Pelago2ErrorType::Error,
                            M::kCsvException + std::string(thrown) + M::kCsvKey + column + M::kCsvVal + text,
                            stop);
                return false;
            } catch (const std::invalid_argument& e) {
                ReportError(
                    Pelago2ErrorType::Error,
                    M::kCsvInvalidArgument + std::string(e.what()) + M::kCsvKey + column + M::kCsvVal + text,
                    stop);
                return false;
            } catch (const std::exception& e) {
                // A number out of range inside a list: fail the run as for a
                // malformed one rather than leave the import half done.
                ReportError(
                    Pelago2ErrorType::Error,
                    M::kCsvException + std::string(e.what()) + M::kCsvKey + column + M::kCsvVal + text, stop);
                return false;
            }
        }
    }

    ++current_;
    ReportProgress(current_, total_, stop);
    if (stop)
        return false;
    if (object != nullptr) {
        auto parent = pathTable_.find(path);
        Pelago2Object* target =
            parent == pathTable_.end() || parent->second == object ? root : parent->second;
        Pelago2Object::AppendChildLink(target, object);
        unlinked_ = nullptr;
    }
    return true;
}

void Pelago2CsvDeSerializer::BindReferences() {
    for (const Field* field : pendingOrder_) {
        for (Pelago2Object* object : pendingReferences_[field]) {
            if (!field->HasGetter())
                throw static_cast<const char*>("ERROR! Filed getter is undefined");
            Pelago2Object* placeholder = ReferenceOf(object, *field);
            if (placeholder == nullptr)
                continue;
            const std::string path = placeholder->GetPath();
            auto it = pathTable_.find(path);
            if (it != pathTable_.end()) {
                if (!field->HasSetter())
                    throw static_cast<const char*>("ERROR! Filed setter is undefined");
                Pelago2Object* target = it->second;
                field->SetValue(object, &target, field->GetType());
                placeholder->DeleteWithChildren();
            } else if (path.find(':') != std::string::npos) {
                placeholder->SetName(RemoveSiblingIndexSuffixes(path));
            }
        }
    }
}

void Pelago2CsvDeSerializer::DiscardPlaceholders() {
    for (const Field* field : pendingOrder_) {
        for (Pelago2Object* object : pendingReferences_[field]) {
            if (!field->HasGetter())
                continue;
            Pelago2Object* placeholder = ReferenceOf(object, *field);
            if (placeholder != nullptr && !placeholder->HasParent()) {
                Pelago2Object* none = nullptr;
                if (field->HasSetter())
                    field->SetValue(object, &none, field->GetType());
                placeholder->DeleteWithChildren();
            }
        }
    }
    pendingReferences_.clear();
    pendingOrder_.clear();
}

const Field& Pelago2CsvDeSerializer::FindField(const ClassTypeInfo& info, const TypeKey& key,
                                               const std::string& column, bool& found) {
    const Field& field = info.FindField(column, found);
    if (found || fieldRenames_.empty())
        return field;
    auto forClass = fieldRenames_.find(key);
    if (forClass == fieldRenames_.end())
        return field;
    auto mapped = forClass->second.find(column);
    if (mapped == forClass->second.end())
        return field;
    return info.FindField(mapped->second, found);
}

std::string Pelago2CsvDeSerializer::RemoveSiblingIndexSuffixes(std::string text) {
    for (size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon)) {
        const size_t slash = text.find('/', colon);
        text.erase(colon, slash == std::string::npos ? std::string::npos : slash - colon);
    }
    return text;
}

void Pelago2CsvDeSerializer::ReportError(const Pelago2ErrorType& kind, const std::string& message,
                                         bool& stop) {
    if (errorHandler_) {
        errorHandler_(kind, message, stop);
    } else {
        std::cerr << message << std::endl;
    }
}

void Pelago2CsvDeSerializer::ReportProgress(const int& current, const int& total, bool& stop) {
    if (progress_)
        progress_(current, total, stop);
}

}  // namespace Vyrco::Pelago
