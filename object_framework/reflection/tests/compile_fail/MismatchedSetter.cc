// Must not compile: the setter takes a double while the getter hands out a float. The build's test
// list compiles this file and expects the compiler to refuse it.
#include "object_framework/reflection/Field.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

class MismatchedObject : public Pelago2Object {
public:
    const float& GetGain() const { return gain_; }
    void SetGain(double gain) { gain_ = static_cast<float>(gain); }

private:
    float gain_ = 0.0f;
};

Field MakeMismatchedField() {
    return make_accessor_field<&MismatchedObject::GetGain, &MismatchedObject::SetGain>("Gain", true, false,
                                                                                       {});
}
