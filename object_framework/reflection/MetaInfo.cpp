#include "object_framework/reflection/MetaInfo.h"

#include "object_framework/messages/ReflectionMessages.h"

namespace Vyrco::Reflection {

MetaInfo::MetaInfo(TypeKey type, std::vector<TypeKey> bases, std::string typeName, bool isInterface,
                   FieldMap fields, std::vector<Attribute*> attributes)
    : type_(type),
      bases_(std::move(bases)),
      typeName_(std::move(typeName)),
      isInterface_(isInterface),
      fields_(std::move(fields)),
      attributes_(std::move(attributes)) {}

const Field* MetaInfo::FindOwnField(std::string_view name) const noexcept {
    const auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &it->second;
}

const Field& MetaInfo::find_field(std::string_view name) const {
    const Field* field = FindOwnField(name);
    if (field == nullptr) {
        throw ReflectionMessages::kMetaInfoUnknownMemberName;
    }
    return *field;
}

const Field& MetaInfo::find_field(std::string_view name, bool& found) const {
    const Field* field = FindOwnField(name);
    found = field != nullptr;
    return found ? *field : EmptyField();
}

bool MetaInfo::HasField(std::string_view name) const {
    return FindOwnField(name) != nullptr;
}

void MetaInfo::AppendFieldNames(std::vector<std::string>& list) const {
    for (const auto& entry : fields_) {
        list.push_back(entry.first);
    }
}

std::vector<std::string> MetaInfo::GetFieldNames() const {
    std::vector<std::string> names;
    names.reserve(fields_.size());
    AppendFieldNames(names);
    return names;
}

void MetaInfo::DeleteAttributes() {
    while (!attributes_.empty()) {
        Attribute* attribute = attributes_.front();
        attributes_.erase(attributes_.begin());
        delete attribute;
    }
    for (auto& entry : fields_) {
        entry.second.DeleteAttributes();
    }
}

const Field& EmptyField() noexcept {
    static const Field empty;
    return empty;
}

}  // namespace Vyrco::Reflection
