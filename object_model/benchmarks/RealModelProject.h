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

inline Vyrco::Pelago::Pelago2Object* Make(const char* className, const std::string& name) {
    Vyrco::Pelago::Pelago2Object* object = Vyrco::Pelago::Pelago2ObjectFactory::Create(std::string(kPrefix) + className);
    if (object == nullptr) {
        std::fprintf(stderr, "no class %s\n", className);
        std::abort();
    }
    object->SetName(name);
    return object;
}

// Sets up to twelve stored scalar fields of the object to values that vary with `seed`, as a sound
// designer's edits would: numbers, switches and short texts.
inline void SetFields(Vyrco::Pelago::Pelago2Object* object, int seed) {
    const Vyrco::Reflection::ClassTypeInfo& info = Vyrco::Reflection::GetClassTypeInfo(object->GetTypeKey());
    int set = 0;
    for (const Vyrco::Reflection::Field* field : info.GetOrderedFields()) {
        if (set == 12)
            break;
        if (!field->IsPersistent() || !field->HasSetter() || field->GetName() == "PelagoName")
            continue;
        const Vyrco::Reflection::TypeKey& type = field->GetType();
        std::string text;
        if (type == Vyrco::Reflection::TypeKey::Int() || type == Vyrco::Reflection::TypeKey::UInt() || type == Vyrco::Reflection::TypeKey::Short() ||
            type == Vyrco::Reflection::TypeKey::UShort()) {
            text = std::to_string(1 + (seed * 7 + set) % 120);
        } else if (type == Vyrco::Reflection::TypeKey::Float() || type == Vyrco::Reflection::TypeKey::Double()) {
            text = std::to_string(0.25 + ((seed + set) % 97) / 8.0);
        } else if (type == Vyrco::Reflection::TypeKey::Bool()) {
            text = (seed + set) % 2 == 0 ? "True" : "False";
        } else if (type == Vyrco::Reflection::TypeKey::String()) {
            text = "text " + std::to_string(seed) + " of " + field->GetName();
        } else {
            continue;
        }
        if (seed % 5 == 0 && type == Vyrco::Reflection::TypeKey::String())
            text += " \"quoted\" <&> tab\t line\n \xC3\xA9 \xE9\x9F\xB3";
        if (Vyrco::Pelago::Pelago2Converter::Convert(object, *field, text))
            ++set;
    }
}

// A project of `count` objects: a cue sheet of cues, each with two tracks of two waveform regions,
// and a folder of materials, one per cue.
inline Vyrco::Pelago::Pelago2Object* MakeRealModelProject(int count) {
    Vyrco::Pelago::Pelago2Object* root = Make("TwEmCueSheet", "Project");
    Vyrco::Pelago::Pelago2Object* materials = Make("TwEmMaterialInfoFolder", "Materials");
    Vyrco::Pelago::Pelago2Object::AppendChildLink(root, materials);
    int made = 2;
    for (int cue = 0; made < count; ++cue) {
        Vyrco::Pelago::Pelago2Object* c = Make("TwEmCueSynthCue", "Cue_" + std::to_string(cue));
        SetFields(c, cue);
        Vyrco::Pelago::Pelago2Object::AppendChildLink(root, c);
        ++made;
        for (int t = 0; t < 2 && made < count; ++t) {
            Vyrco::Pelago::Pelago2Object* track = Make("TwEmCueSynthTrack", "Track_" + std::to_string(t));
            SetFields(track, cue + t);
            Vyrco::Pelago::Pelago2Object::AppendChildLink(c, track);
            ++made;
            for (int w = 0; w < 2 && made < count; ++w) {
                Vyrco::Pelago::Pelago2Object* wave = Make("TwEmCueSynthWaveform", "Waveform_" + std::to_string(w));
                SetFields(wave, cue + t + w);
                Vyrco::Pelago::Pelago2Object::AppendChildLink(track, wave);
                ++made;
            }
        }
        if (made < count) {
            Vyrco::Pelago::Pelago2Object* material = Make("TwEmMaterial", "material_" + std::to_string(cue) + ".wav");
            SetFields(material, cue);
            Vyrco::Pelago::Pelago2Object::AppendChildLink(materials, material);
            ++made;
        }
    }
    return root;
}

}  // namespace real_model_project

using real_model_project::MakeRealModelProject;
