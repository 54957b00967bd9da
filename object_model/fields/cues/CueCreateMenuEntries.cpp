#include "object_model/fields/cues/CueCreateMenuEntries.h"

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CreateMenu {

using TwAttributes::TwCreateAttribute;

Attribute* Entry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text) {
    return TwCreateAttribute::Plain(child, meta.Context().Tr(text), 1, true, true);
}

Attribute* EntryOfKind(const ClassMetaBuilder& meta, const TypeKey& child, const char* text,
                       int32_t subKind) {
    return TwCreateAttribute::Parameter(child, meta.Context().Tr(text), subKind, 1, true, true);
}

Attribute* SingleEntry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text) {
    return TwCreateAttribute::Limited(child, meta.Context().Tr(text), 1, 1, true, true);
}

void AddCueEntries(ClassMetaBuilder& meta) {
    struct Item {
        const char* text;
        TwEmCueSynth::SynthType type;
    };
    // Menu order, which is not the order of the sequence types (Shuffle comes sixth).
    static constexpr Item kItems[] = {
        {"Create Cue \"Polyphonic\"", TwEmCueSynth::SynthType::SynthPolyphonic},
        {"Create Cue \"Sequential\"", TwEmCueSynth::SynthType::SynthSequential},
        {"Create Cue \"Random\"", TwEmCueSynth::SynthType::SynthRandom},
        {"Create Cue \"Random No Repeat\"", TwEmCueSynth::SynthType::SynthRandomNoRepeat},
        {"Create Cue \"Switch\"", TwEmCueSynth::SynthType::SynthSwitch},
        {"Create Cue \"Shuffle Cue\"", TwEmCueSynth::SynthType::SynthShuffle},
        {"Create Cue \"Combo Sequential\"", TwEmCueSynth::SynthType::ComboSequential},
        {"Create Cue \"Track Transition by Selector\"", TwEmCueSynth::SynthType::TrackTransition},
    };
    for (const Item& item : kItems) {
        meta.AddClassAttribute(
            EntryOfKind(meta, TwEmCueSynthCue::StaticType(), item.text, static_cast<int32_t>(item.type)));
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CreateMenu
