#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_model/enumerations/EnumRows.h"
#include "object_model/registration/ClassMetaBuilder.h"

// Helpers shared by the registrations of the cue side of the project model (cue synths, cue folders,
// cue-sheet folders, cue sheets, action tracks). Everything here runs on the main thread during
// start-up; attributes returned are owned by the caller until handed to a class record.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueMetas {

// Registers the factory (C::Create, the creator every project-model class declares) and the
// default-value object of class C, then starts its class record in the translation context of the
// class named className.
template <class C>
ClassMetaBuilder BeginClass(const char* className) {
    Pelago2ObjectFactory::Register(C::StaticTypeName(), &C::Create);
    RecordDefaultValueObject(C::StaticType(), &DefaultValueObject<C>());
    return ClassMetaBuilder(C::StaticType(), C::StaticTypeName(), MetaContext::ForClass(className), false);
}

// Registers the members of an enumeration that a class declares: the display text translated in the
// class's context (or kept as given with kUntranslated) as a LocalizeTextAttribute, then a
// TwEnumDisplayAttribute of mode 0 for kHidden. A member without text gets no text attribute. A value
// given twice keeps its first member; an enumeration already registered keeps its first member list.
void RegisterClassEnum(const TypeKey& key, std::span<const EnumRow> rows, const MetaContext& context);

template <class E>
void RegisterClassEnum(std::span<const EnumRow> rows, const MetaContext& context) {
    RegisterClassEnum(TypeKeyOf<E>(), rows, context);
}

// Appends each key to the record's base list, in order.
void AddBases(ClassMetaBuilder& meta, std::initializer_list<TypeKey> bases);

// The class caption, the object display (order, 100, name, empty tool tip, no parent) and the
// drag-and-drop kind, the usual head of a shown class's attributes; both texts are translated in the
// record's context.
void AddShownClassHead(ClassMetaBuilder& meta, const char* caption, int32_t order, const char* objectName,
                       int32_t dragDropKind);

// The pieces of that head on their own: a caption kept as given in every interface language; the
// object display with its name translated; the drag-and-drop kind.
Attribute* FixedText(const char* caption);
void AddObjectDisplay(ClassMetaBuilder& meta, int32_t order, const char* objectName);
void AddDragDrop(ClassMetaBuilder& meta, int32_t dragDropKind);

// One class-level TwCategoryDisplayAttribute per number, in order.
void AddClassCategories(ClassMetaBuilder& meta, std::initializer_list<int32_t> categories);

// A TwListDisplayAttribute listing the classes.
Attribute* ListDisplay(std::vector<TypeKey> classes);

// Create-menu entries, the text translated in the record's context, offered everywhere and enabled:
// a plain entry; an entry with a sub-kind (the created object's kind); an entry of which a parent may
// hold one object only.
Attribute* CreateEntry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text);
Attribute* CreateEntryOfKind(const ClassMetaBuilder& meta, const TypeKey& child, const char* text,
                             int32_t subKind);
Attribute* CreateSingleEntry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text);

// The eight cue-creation entries of the cue containers (a cue of each sequence type, in menu order).
void AddCueCreationEntries(ClassMetaBuilder& meta);

// A TwLinkedFieldAttribute naming the fields of the referring class that point at this class.
Attribute* LinkedField(int32_t kind, const TypeKey& referrer, bool flag,
                       std::initializer_list<const char*> fields, int32_t mode, int32_t secondFlag);

// The four preview-update attributes.
Attribute* PreviewOnCreate(int32_t mode);
Attribute* PreviewOnDelete(int32_t mode);
Attribute* PreviewOnMove(int32_t mode);
Attribute* PreviewOnParameterChange(int32_t mode);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueMetas
