#include "object_model/fields/cues/CueMetaSupport.h"

#include <string>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueMetas {

using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
using namespace Vyrco::Zqv2::VyrTonweave::TwAttributes;

void RegisterClassEnum(const TypeKey& key, std::span<const EnumRow> rows, const MetaContext& context) {
    EnumMemberMap members;
    for (const EnumRow& row : rows) {
        if (members.count(row.value) != 0) {
            continue;  // the first member of a value stays; build nothing for the later one
        }
        std::vector<Attribute*> attributes;
        if (row.text != nullptr) {
            attributes.push_back(new LocalizeTextAttribute(
                (row.flags & kUntranslated) != 0 ? QString::fromUtf8(row.text) : context.Tr(row.text)));
        }
        if ((row.flags & kHidden) != 0) {
            attributes.push_back(new TwEnumDisplayAttribute(0));
        }
        members.emplace(row.value, EnumMember(row.value, row.key, std::move(attributes)));
    }
    RegisterEnumTypeInfo(key, std::move(members));
}

void AddBases(ClassMetaBuilder& meta, std::initializer_list<TypeKey> bases) {
    for (const TypeKey& base : bases) {
        meta.AddBase(base);
    }
}

void AddShownClassHead(ClassMetaBuilder& meta, const char* caption, int32_t order, const char* objectName,
                       int32_t dragDropKind) {
    meta.AddClassAttribute(meta.DisplayText(caption));
    AddObjectDisplay(meta, order, objectName);
    AddDragDrop(meta, dragDropKind);
}

Attribute* FixedText(const char* caption) {
    return new LocalizeTextAttribute(QString::fromUtf8(caption));
}

void AddObjectDisplay(ClassMetaBuilder& meta, int32_t order, const char* objectName) {
    meta.AddClassAttribute(
        new TwObjectDisplayAttribute(order, 100, meta.Context().Tr(objectName), meta.Context().Tr("")));
}

void AddDragDrop(ClassMetaBuilder& meta, int32_t dragDropKind) {
    meta.AddClassAttribute(new TwDragDropAttribute(dragDropKind));
}

void AddClassCategories(ClassMetaBuilder& meta, std::initializer_list<int32_t> categories) {
    for (int32_t category : categories) {
        meta.AddClassAttribute(new TwCategoryDisplayAttribute(category));
    }
}

Attribute* ListDisplay(std::vector<TypeKey> classes) {
    return new TwListDisplayAttribute(std::move(classes));
}

Attribute* CreateEntry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text) {
    return TwCreateAttribute::Plain(child, meta.Context().Tr(text), 1, true, true);
}

Attribute* CreateEntryOfKind(const ClassMetaBuilder& meta, const TypeKey& child, const char* text,
                             int32_t subKind) {
    return TwCreateAttribute::Parameter(child, meta.Context().Tr(text), subKind, 1, true, true);
}

Attribute* CreateSingleEntry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text) {
    return TwCreateAttribute::Limited(child, meta.Context().Tr(text), 1, 1, true, true);
}

void AddCueCreationEntries(ClassMetaBuilder& meta) {
    struct Entry {
        const char* text;
        TwEmCueSynth::SynthType type;
    };
    // Menu order, which is not the order of the sequence types (Shuffle comes sixth).
    static constexpr Entry kEntries[] = {
        {"Create Cue \"Polyphonic\"", TwEmCueSynth::SynthType::SynthPolyphonic},
        {"Create Cue \"Sequential\"", TwEmCueSynth::SynthType::SynthSequential},
        {"Create Cue \"Random\"", TwEmCueSynth::SynthType::SynthRandom},
        {"Create Cue \"Random No Repeat\"", TwEmCueSynth::SynthType::SynthRandomNoRepeat},
        {"Create Cue \"Switch\"", TwEmCueSynth::SynthType::SynthSwitch},
        {"Create Cue \"Shuffle Cue\"", TwEmCueSynth::SynthType::SynthShuffle},
        {"Create Cue \"Combo Sequential\"", TwEmCueSynth::SynthType::ComboSequential},
        {"Create Cue \"Track Transition by Selector\"", TwEmCueSynth::SynthType::TrackTransition},
    };
    for (const Entry& entry : kEntries) {
        meta.AddClassAttribute(CreateEntryOfKind(meta, TwEmCueSynthCue::StaticType(), entry.text,
                                                 static_cast<int32_t>(entry.type)));
    }
}

Attribute* LinkedField(int32_t kind, const TypeKey& referrer, bool flag,
                       std::initializer_list<const char*> fields, int32_t mode, int32_t secondFlag) {
    return new TwLinkedFieldAttribute(
        kind, referrer, flag, std::vector<std::string>(fields.begin(), fields.end()), mode, secondFlag);
}

Attribute* PreviewOnCreate(int32_t mode) {
    return new TwPreviewUpdateObjectCreateProcessingAttribute(mode);
}

Attribute* PreviewOnDelete(int32_t mode) {
    return new TwPreviewUpdateObjectDeleteProcessingAttribute(mode);
}

Attribute* PreviewOnMove(int32_t mode) {
    return new TwPreviewUpdateObjectMoveProcessingAttribute(mode);
}

Attribute* PreviewOnParameterChange(int32_t mode) {
    return new TwPreviewUpdateObjectParameChangeProcessingAttribute(mode);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueMetas
