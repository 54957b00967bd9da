#pragma once
// A project of real model classes for the project file benchmark and tests: cues, tracks, waveform
// regions and materials with about twelve fields set per object. The classes must be registered
// (InitializeMeta). Header only; never part of a library.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/values/Pelago2Converter.h"

namespace real_model_project {

inline constexpr const char* kPrefix = "Vyrco.VyrTonweave.TwCore.";

inline Pelago2Object* Make(const char* className, const std::string& name) {
    Pelago2Object* object = Pelago2ObjectFactory::Create(std::string(kPrefix) + className);
    if (object == nullptr) {
        std::fprintf(stderr, "no class %s\n", className);
        std::abort();
    }
    object->SetName(name);
    return object;
}

// Sets up to twelve stored scalar fields of the object to values that vary with `seed`, as a sound
// designer's edits would: numbers, switches and short texts.
inline void SetFields(Pelago2Object* object, int seed) {
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    int set = 0;
    for (const Field* field : info.GetOrderedFields()) {
        if (set == 12)
            break;
        if (!field->IsPersistent() || !field->HasSetter() || field->GetName() == "PelagoName")
            continue;
        const TypeKey& type = field->GetType();
        std::string text;
        if (type == TypeKey::Int() || type == TypeKey::UInt() || type == TypeKey::Short() ||
            type == TypeKey::UShort()) {
            text = std::to_string(1 + (seed * 7 + set) % 120);
        } else if (type == TypeKey::Float() || type == TypeKey::Double()) {
            text = std::to_string(0.25 + ((seed + set) % 97) / 8.0);
        } else if (type == TypeKey::Bool()) {
            text = (seed + set) % 2 == 0 ? "True" : "False";
        } else if (type == TypeKey::String()) {
            text = "text " + std::to_string(seed) + " of " + field->GetName();
        } else {
            continue;
        }
        if (seed % 5 == 0 && type == TypeKey::String())
            text += " \"quoted\" <&> tab\t line\n \xC3\xA9 \xE9\x9F\xB3";
        if (Pelago2Converter::Convert(object, *field, text))
            ++set;
    }
}

// A project of `count` objects: a cue sheet of cues, each with two tracks of two waveform regions,
// and a folder of materials, one per cue.
inline Pelago2Object* MakeRealModelProject(int count) {
    Pelago2Object* root = Make("TwEmCueSheet", "Project");
    Pelago2Object* materials = Make("TwEmMaterialInfoFolder", "Materials");
    Pelago2Object::AppendChildLink(root, materials);
    int made = 2;
    for (int cue = 0; made < count; ++cue) {
        Pelago2Object* c = Make("TwEmCueSynthCue", "Cue_" + std::to_string(cue));
        SetFields(c, cue);
        Pelago2Object::AppendChildLink(root, c);
        ++made;
        for (int t = 0; t < 2 && made < count; ++t) {
            Pelago2Object* track = Make("TwEmCueSynthTrack", "Track_" + std::to_string(t));
            SetFields(track, cue + t);
            Pelago2Object::AppendChildLink(c, track);
            ++made;
            for (int w = 0; w < 2 && made < count; ++w) {
                Pelago2Object* wave = Make("TwEmCueSynthWaveform", "Waveform_" + std::to_string(w));
                SetFields(wave, cue + t + w);
                Pelago2Object::AppendChildLink(track, wave);
                ++made;
            }
        }
        if (made < count) {
            Pelago2Object* material = Make("TwEmMaterial", "material_" + std::to_string(cue) + ".wav");
            SetFields(material, cue);
            Pelago2Object::AppendChildLink(materials, material);
            ++made;
        }
    }
    return root;
}

}  // namespace real_model_project

using real_model_project::MakeRealModelProject;
