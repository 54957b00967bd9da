#include "object_model/registration/ClassMetaBuilder.h"

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/registration/RegistrationCensus.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

ClassMetaBuilder::ClassMetaBuilder(TypeKey key, std::string typeName, MetaContext context, bool isInterface)
    : key_(key), typeName_(std::move(typeName)), context_(std::move(context)), isInterface_(isInterface) {}

ClassMetaBuilder::ClassMetaBuilder(ClassMetaBuilder&& other) noexcept
    : key_(other.key_),
      typeName_(std::move(other.typeName_)),
      context_(std::move(other.context_)),
      isInterface_(other.isInterface_),
      registered_(other.registered_),
      fields_(std::move(other.fields_)),
      bases_(std::move(other.bases_)),
      classAttributes_(std::move(other.classAttributes_)) {
    other.registered_ = true;  // the moved-from builder owns nothing any more
    other.fields_.clear();
    other.classAttributes_.clear();
}

ClassMetaBuilder::~ClassMetaBuilder() {
    if (registered_) {
        return;
    }
    // Never handed to the registry: the attributes are still ours.
    for (auto& entry : fields_) {
        entry.second.DeleteAttributes();
    }
    for (Attribute* attribute : classAttributes_) {
        delete attribute;
    }
}

Attribute* ClassMetaBuilder::DisplayText(const char* text) const {
    return new Vyrco::KoggQt::Attributes::LocalizeTextAttribute(context_.Tr(text));
}

ClassMetaBuilder& ClassMetaBuilder::AddField(Field field) {
    std::string key = field.GetName();
    return AddFieldAs(std::move(key), std::move(field));
}

ClassMetaBuilder& ClassMetaBuilder::AddFieldAs(std::string tableKey, Field field) {
    fields_.emplace_back(std::move(tableKey), std::move(field));
    return *this;
}

ClassMetaBuilder& ClassMetaBuilder::AddBase(const TypeKey& base) {
    bases_.push_back(base);
    return *this;
}

ClassMetaBuilder& ClassMetaBuilder::AddClassAttribute(Attribute* attribute) {
    if (attribute != nullptr) {
        classAttributes_.push_back(attribute);
    }
    return *this;
}

void ClassMetaBuilder::Register() {
    if (registered_) {
        return;
    }
    registered_ = true;
    FieldMap table;
    table.reserve(fields_.size());
    for (auto& [key, field] : fields_) {
        if (table.count(key) != 0) {
            // The first row of a key stays; the repeat's attributes would otherwise have no owner.
            field.DeleteAttributes();
            CountDroppedField(typeName_, key);
            continue;
        }
        table.emplace(key, std::move(field));
    }
    fields_.clear();
    const bool accepted = !IsClassRegistered(key_);
    CountClassRegistration(accepted, isInterface_, typeName_, bases_);
    RegisterClassTypeInfo(key_, typeName_.c_str(), std::move(table), std::move(bases_),
                          std::move(classAttributes_), isInterface_);
    classAttributes_.clear();
}

void RecordDefaultValueObject(const TypeKey& key, const Pelago2Object* object) {
    CountDefaultObjectRegistration(FindDefaultValueObject(key) == nullptr);
    RegisterDefaultValueObject(key, object);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
