#include "object_framework/serialization/tests/SerializationTestClasses.h"

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/reflection/Field.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

void EnsureSerializationTestClasses() {
    Pelago2ObjectFactory::EnsureBaseTypeRegistered();
    Pelago2ObjectFactory::Register(UnregisteredObject::kTypeName, &UnregisteredObject::Create);
    if (EnumTypeInfo::FindEnumTypeInfo(TypeKeyOf<SampleMode>()) == nullptr) {
        EnumMemberMap members;
        members.emplace(0, EnumMember(0, "Off"));
        members.emplace(1, EnumMember(1, "Slow"));
        members.emplace(2, EnumMember(2, "Fast"));
        RegisterEnumTypeInfo(TypeKeyOf<SampleMode>(), std::move(members));
    }
    if (!IsClassRegistered(TypeKeyOf<SampleObject>())) {
        Pelago2ObjectFactory::Register(SampleObject::kTypeName, &SampleObject::Create);
        static const SampleObject defaults;
        RegisterDefaultValueObject(TypeKeyOf<SampleObject>(), &defaults);
        FieldMap fields;
        auto add = [&fields](Field field) { fields.emplace(field.GetName(), std::move(field)); };
        using S = SampleObject;
        add(make_accessor_field<&S::GetText, &S::SetText>("Text", true, {}));
        add(make_accessor_field<&S::GetFlag, &S::SetFlag>("Flag", true, {}));
        add(make_accessor_field<&S::GetSmall, &S::SetSmall>("Small", true, {}));
        add(make_accessor_field<&S::GetCount, &S::SetCount>("Count", true, {}));
        add(make_accessor_field<&S::GetLongValue, &S::SetLongValue>("LongValue", true, {}));
        add(make_accessor_field<&S::GetUShortValue, &S::SetUShortValue>("UShortValue", true, {}));
        add(make_accessor_field<&S::GetUIntValue, &S::SetUIntValue>("UIntValue", true, {}));
        add(make_accessor_field<&S::GetULongValue, &S::SetULongValue>("ULongValue", true, {}));
        add(make_accessor_field<&S::GetBig, &S::SetBig>("Big", true, {}));
        add(make_accessor_field<&S::GetUBig, &S::SetUBig>("UBig", true, {}));
        add(make_accessor_field<&S::GetRatio, &S::SetRatio>("Ratio", true, {}));
        add(make_accessor_field<&S::GetPrecise, &S::SetPrecise>("Precise", true, {}));
        add(make_accessor_field<&S::GetInts, &S::SetInts>("Ints", true, {}));
        add(make_accessor_field<&S::GetFloats, &S::SetFloats>("Floats", true, {}));
        add(make_accessor_field<&S::GetStrings, &S::SetStrings>("Strings", true, {}));
        add(make_accessor_field<&S::GetGains, &S::SetGains>("Gains", true, {}));
        add(make_accessor_field<&S::GetSteps, &S::SetSteps>("Steps", true, {}));
        add(make_accessor_field<&S::GetSwitches, &S::SetSwitches>("Switches", true, {}));
        add(make_accessor_field<&S::GetTint, &S::SetTint>("Tint", true, {}));
        add(make_accessor_field<&S::GetId, &S::SetId>("Id", true, {}));
        add(make_accessor_field<&S::GetStamp, &S::SetStamp>("Stamp", true, {}));
        add(make_accessor_field<&S::GetMode, &S::SetMode>("Mode", true, {}));
        add(make_accessor_field<&S::GetTarget, &S::SetTarget>("Target", true, {}));
        add(make_accessor_field<&S::GetPreset, &S::SetPreset>("Preset", true, true, {}));
        add(make_accessor_field<&S::GetLevel, &S::SetLevel>("Level", true, true, {}));
        add(make_accessor_field<&S::GetScratch, &S::SetScratch>("Scratch", false, {}));
        add(make_accessor_field_getter<&S::GetDerived>("Derived"));
        RegisterClassTypeInfo(TypeKeyOf<SampleObject>(), SampleObject::kTypeName, std::move(fields),
                              {TypeKeyOf<Pelago2Object>()}, {}, false);
    }
    if (!IsClassRegistered(TypeKeyOf<AbstractSample>())) {
        RegisterClassTypeInfo(TypeKeyOf<AbstractSample>(), AbstractSample::kTypeName, {},
                              {TypeKeyOf<Pelago2Object>()}, {}, false);
    }
    if (!IsClassRegistered(TypeKeyOf<OtherObject>())) {
        Pelago2ObjectFactory::Register(OtherObject::kTypeName, &OtherObject::Create);
        static const OtherObject defaults;
        RegisterDefaultValueObject(TypeKeyOf<OtherObject>(), &defaults);
        FieldMap fields;
        auto add = [&fields](Field field) { fields.emplace(field.GetName(), std::move(field)); };
        add(make_accessor_field<&OtherObject::GetAlpha, &OtherObject::SetAlpha>("Alpha", true, {}));
        add(make_accessor_field<&OtherObject::GetGamma, &OtherObject::SetGamma>("Gamma", true, {}));
        RegisterClassTypeInfo(TypeKeyOf<OtherObject>(), OtherObject::kTypeName, std::move(fields),
                              {TypeKeyOf<Pelago2Object>()}, {}, false);
    }
}
