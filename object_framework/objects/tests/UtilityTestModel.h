#pragma once

#include <memory>
#include <string>
#include <utility>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

// A small registered model for the tree utility tests: Cue, SynthCue (derived from Cue), Folder, and a
// Track with a reference field to a Cue.
namespace utility_test {

template <class Self>
class ModelObject : public Pelago2Object {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<Self>(); }
    const char* GetTypeName() const override { return Self::kTypeName; }
    Pelago2Object* CreateCopy() const override { return new Self(static_cast<const Self&>(*this)); }
    static Pelago2Object* Create() { return new Self; }
};

class Cue : public ModelObject<Cue> {
public:
    static constexpr const char* kTypeName = "Test.Cue";
    const float& GetVolume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    const long double& GetPitch() const { return pitch_; }
    void SetPitch(long double pitch) { pitch_ = pitch; }

private:
    float volume_ = 1.0f;
    long double pitch_ = 0.0L;
};

class SynthCue : public Cue {
public:
    static constexpr const char* kTypeName = "Test.SynthCue";
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<SynthCue>(); }
    const char* GetTypeName() const override { return kTypeName; }
    Pelago2Object* CreateCopy() const override { return new SynthCue(*this); }
    static Pelago2Object* Create() { return new SynthCue; }
};

class Folder : public ModelObject<Folder> {
public:
    static constexpr const char* kTypeName = "Test.Folder";
};

class Track : public ModelObject<Track> {
public:
    static constexpr const char* kTypeName = "Test.Track";
    Cue* const& GetTarget() const { return target_; }
    void SetTarget(Cue* target) { target_ = target; }
    const int& GetLane() const { return lane_; }
    void SetLane(int lane) { lane_ = lane; }
    const int& GetReadOnly() const { return lane_; }

private:
    Cue* target_ = nullptr;
    int lane_ = 0;
};

// Registers the model in the factory and the class registry for the life of the fixture.
class RegisteredModel {
public:
    RegisteredModel() {
        Pelago2ObjectFactory::Clear();
        ClearClassTypeInfos();
        Pelago2ObjectFactory::EnsureBaseTypeRegistered();
        const TypeKey base = TypeKeyOf<Pelago2Object>();
        FieldMap cueFields;
        cueFields.emplace("Volume",
                          make_accessor_field<&Cue::GetVolume, &Cue::SetVolume>("Volume", true, {}));
        cueFields.emplace("Pitch", make_accessor_field<&Cue::GetPitch, &Cue::SetPitch>("Pitch", true, {}));
        Register<Cue>(std::move(cueFields), {base});
        Register<SynthCue>({}, {TypeKeyOf<Cue>(), base});
        Register<Folder>({}, {base});
        FieldMap trackFields;
        trackFields.emplace("Target",
                            make_accessor_field<&Track::GetTarget, &Track::SetTarget>("Target", true, {}));
        trackFields.emplace("Lane", make_accessor_field<&Track::GetLane, &Track::SetLane>("Lane", true, {}));
        trackFields.emplace("ReadOnly", make_accessor_field_getter<&Track::GetReadOnly>("ReadOnly"));
        Register<Track>(std::move(trackFields), {base});
    }
    ~RegisteredModel() {
        ClearClassTypeInfos();
        Pelago2ObjectFactory::Clear();
    }

private:
    template <class T>
    void Register(FieldMap fields, std::vector<TypeKey> bases) {
        Pelago2ObjectFactory::Register(T::kTypeName, &T::Create);
        RegisterClassTypeInfo(TypeKeyOf<T>(), T::kTypeName, std::move(fields), std::move(bases), {}, false);
    }
};

// Makes an object of class T named name below parent (or detached for a null parent).
template <class T = Pelago2Object>
T* Add(Pelago2Object* parent, const std::string& name) {
    T* object = new T;
    object->SetName(name);
    if (parent != nullptr) {
        Pelago2Object::AppendChildLink(parent, object);
    }
    return object;
}

}  // namespace utility_test
