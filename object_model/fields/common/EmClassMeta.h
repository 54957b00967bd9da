#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_model/attributes/InspectorCategoryTable.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/MakeAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers the factory (C::Create, the creator every project-model class declares) and the
// default-value object of class C, then starts its class record in the translation context of the
// class named className. Main thread, during start-up.
template <class C>
ClassMetaBuilder BeginEmClassMeta(const char* className) {
    Pelago::Pelago2ObjectFactory::Register(C::StaticTypeName(), &C::Create);
    RecordDefaultValueObject(C::StaticType(), &DefaultValueObject<C>());
    return ClassMetaBuilder(C::StaticType(), C::StaticTypeName(), MetaContext::ForClass(className), false);
}

// The same for a class whose texts are translated in the plain "QObject" context.
template <class C>
ClassMetaBuilder BeginEmClassMetaPlainContext() {
    Pelago::Pelago2ObjectFactory::Register(C::StaticTypeName(), &C::Create);
    RecordDefaultValueObject(C::StaticType(), &DefaultValueObject<C>());
    return ClassMetaBuilder(C::StaticType(), C::StaticTypeName(), MetaContext::Plain(), false);
}

// Small factories of the class attributes the registrations add, one call per attribute row. Each
// returns a new attribute the caller hands to ClassMetaBuilder::AddClassAttribute.
namespace ClassAttr {

// An object display whose name and tool tip are translated in the class's context.
inline Attribute* ObjectDisplay(const ClassMetaBuilder& meta, int32_t order, int32_t second, const char* name,
                                const char* toolTip = "") {
    return new TwAttributes::TwObjectDisplayAttribute(order, second, meta.Context().Tr(name),
                                                      meta.Context().Tr(toolTip));
}

// A class display text stored as it stands, in every interface language.
inline Attribute* FixedText(const char* text) {
    return new Vyrco::KoggQt::Attributes::LocalizeTextAttribute(QString::fromUtf8(text));
}

inline Attribute* Category(TwAttributes::InspectorCategory category) {
    return new TwAttributes::TwCategoryDisplayAttribute(static_cast<int32_t>(category));
}

inline Attribute* DragDrop(int32_t kind) {
    return new TwAttributes::TwDragDropAttribute(kind);
}

inline Attribute* ListDisplay(std::vector<Reflection::TypeKey> classes) {
    return new TwAttributes::TwListDisplayAttribute(std::move(classes));
}

inline Attribute* LinkedField(int32_t kind, const Reflection::TypeKey& referrer, bool flag,
                              std::initializer_list<const char*> fields, int32_t mode, int32_t secondFlag) {
    return new TwAttributes::TwLinkedFieldAttribute(
        kind, referrer, flag, std::vector<std::string>(fields.begin(), fields.end()), mode, secondFlag);
}

inline Attribute* PreviewOnCreate(int32_t mode) {
    return new TwAttributes::TwPreviewUpdateObjectCreateProcessingAttribute(mode);
}
inline Attribute* PreviewOnDelete(int32_t mode) {
    return new TwAttributes::TwPreviewUpdateObjectDeleteProcessingAttribute(mode);
}
inline Attribute* PreviewOnMove(int32_t mode) {
    return new TwAttributes::TwPreviewUpdateObjectMoveProcessingAttribute(mode);
}
// Built without field keys: every parameter change of the object counts.
inline Attribute* PreviewOnParameterChange(int32_t mode) {
    return new TwAttributes::TwPreviewUpdateObjectParameChangeProcessingAttribute(mode);
}

}  // namespace ClassAttr

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
