#pragma once
// Object classes with one field of every value type that has a text form,
// registered for the serialisation and conversion tests.

#include <cstdint>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_framework/values/Pelago2FieldValue.h"
#include "object_framework/values/VyrColor.h"
#include "object_framework/values/VyrTime.h"
#include "object_framework/values/VyrUuid.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

class SampleObject;
using SampleObjectPtr = SampleObject*;

enum class SampleMode : int32_t { Off = 0, Slow = 1, Fast = 2 };

class SampleObject : public Pelago2Object {
public:
    static constexpr const char* kTypeName = "Vyrco.Test.Serialization.SampleObject";

    SampleObject() = default;
    const char* GetTypeName() const override { return kTypeName; }
    Pelago2Object* CreateCopy() const override { return new SampleObject(*this); }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<SampleObject>(); }
    static Pelago2Object* Create() { return new SampleObject; }

#define SAMPLE_FIELD(Type, Name, Init)  \
public:                                 \
    const Type& Get##Name() const {     \
        return Name##_;                 \
    }                                   \
    void Set##Name(const Type& value) { \
        Name##_ = value;                \
    }                                   \
                                        \
private:                                \
    Type Name##_ = Init;

    SAMPLE_FIELD(std::string, Text, "")
    SAMPLE_FIELD(bool, Flag, false)
    SAMPLE_FIELD(int16_t, Small, 0)
    SAMPLE_FIELD(int, Count, 0)
    SAMPLE_FIELD(vyr_long, LongValue, vyr_long{0})
    SAMPLE_FIELD(uint16_t, UShortValue, 0)
    SAMPLE_FIELD(unsigned int, UIntValue, 0)
    SAMPLE_FIELD(vyr_ulong, ULongValue, vyr_ulong{0})
    SAMPLE_FIELD(int64_t, Big, 0)
    SAMPLE_FIELD(uint64_t, UBig, 0)
    SAMPLE_FIELD(float, Ratio, 0.0f)
    SAMPLE_FIELD(double, Precise, 0.0)
    SAMPLE_FIELD(std::vector<int>, Ints, {})
    SAMPLE_FIELD(std::vector<float>, Floats, {})
    SAMPLE_FIELD(std::vector<std::string>, Strings, {})
    SAMPLE_FIELD(std::vector<Pelago2FieldValue<float>>, Gains, {})
    SAMPLE_FIELD(std::vector<Pelago2FieldValue<unsigned short>>, Steps, {})
    SAMPLE_FIELD(std::vector<Pelago2FieldValue<bool>>, Switches, {})
    SAMPLE_FIELD(VyrColor, Tint, VyrColor())
    SAMPLE_FIELD(vyr_uuid, Id, vyr_uuid())
    SAMPLE_FIELD(vyr_time, Stamp, vyr_time())
    SAMPLE_FIELD(SampleMode, Mode, SampleMode::Off)
    SAMPLE_FIELD(SampleObjectPtr, Target, nullptr)
    // Omitted while equal to the default object's "preset".
    SAMPLE_FIELD(std::string, Preset, "preset")
    // Omitted while equal to the default object's 5.
    SAMPLE_FIELD(int, Level, 5)
    // Not persistent: never written.
    SAMPLE_FIELD(int, Scratch, 0)
    // Persistent but without a setter: never written.
    SAMPLE_FIELD(int, Derived, 0)
#undef SAMPLE_FIELD
};

/// A second class with its own field, for the order of attributes, renames
/// and per-class look-ups.
class OtherObject : public Pelago2Object {
public:
    static constexpr const char* kTypeName = "Vyrco.Test.Serialization.OtherObject";
    const char* GetTypeName() const override { return kTypeName; }
    Pelago2Object* CreateCopy() const override { return new OtherObject(*this); }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<OtherObject>(); }
    static Pelago2Object* Create() { return new OtherObject; }

    const int& GetAlpha() const { return alpha_; }
    void SetAlpha(const int& v) { alpha_ = v; }
    const int& GetGamma() const { return gamma_; }
    void SetGamma(const int& v) { gamma_ = v; }

private:
    int alpha_ = 0;
    int gamma_ = 0;
};

/// Known to the type factory but not described to the class registry.
class UnregisteredObject : public Pelago2Object {
public:
    static constexpr const char* kTypeName = "Vyrco.Test.Serialization.UnregisteredObject";
    const char* GetTypeName() const override { return kTypeName; }
    Pelago2Object* CreateCopy() const override { return new UnregisteredObject(*this); }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<UnregisteredObject>(); }
    static Pelago2Object* Create() { return new UnregisteredObject; }
};

/// Described to the class registry but not known to the type factory, like
/// an abstract base class.
class AbstractSample : public Pelago2Object {
public:
    static constexpr const char* kTypeName = "Vyrco.Test.Serialization.AbstractSample";
};

/// Registers the base type, SampleMode, SampleObject and OtherObject with
/// the registries and the factory (UnregisteredObject with the factory
/// only), unless they are registered already.
void EnsureSerializationTestClasses();
