// The same shape as MismatchedSetter.cc with matching types: must compile, which shows that the
// refusal of the other file comes from the type check and not from an unrelated error.
#include "object_framework/reflection/Field.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

class MatchedObject : public Pelago2Object {
public:
    const float& GetGain() const { return gain_; }
    void SetGain(const float& gain) { gain_ = gain; }

private:
    float gain_ = 0.0f;
};

Field MakeMatchedField() {
    return make_accessor_field<&MatchedObject::GetGain, &MatchedObject::SetGain>("Gain", true, false, {});
}
