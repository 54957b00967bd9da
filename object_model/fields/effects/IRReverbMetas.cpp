#include "object_model/fields/effects/IRReverbMetas.h"

#include <cstdint>

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FileInfoFieldRows.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using R = TwEmDspFxIRReverb;

// A stored effect parameter, written whatever its value.
template <auto Getter, auto Setter>
Field Parameter(const char* key) {
    return make_accessor_field(key, Getter, Setter, true, false, {});
}

// The effect keeps its two block counts as signed 32-bit members, while files, scripts and the plug-in
// see them as unsigned 32-bit values: the field reads and writes the same 32 bits as the other type
// (an int32 object may be read through its unsigned counterpart).
template <const std::int32_t& (R::*Getter)() const, void (R::*Setter)(std::int32_t)>
Field UnsignedParameter(const char* key) {
    const FieldGetter getter = FieldGetter::FromFunction([](const Pelago2Object* object) -> const void* {
        return &(static_cast<const R*>(object)->*Getter)();
    });
    const FieldSetter setter = FieldSetter::FromFunction([](Pelago2Object* object, const void* value) {
        (static_cast<R*>(object)->*Setter)(
            static_cast<std::int32_t>(*static_cast<const std::uint32_t*>(value)));
    });
    return Field(TypeKeyOf<std::uint32_t>(), getter, setter, key, true, false, {});
}

}  // namespace

void RegisterMetaTwEmDspFxIRReverb() {
    auto meta = BeginEmClassMetaPlainContext<R>();
    meta.AddField(Parameter<&R::GetDry, &R::SetDry>("Dry"));
    meta.AddField(Parameter<&R::GetWet, &R::SetWet>("Wet"));
    meta.AddField(Parameter<&R::GetReverbGain, &R::SetReverbGain>("ReverbGain"));
    meta.AddField(
        Parameter<&R::GetInputSeparationRatio, &R::SetInputSeparationRatio>("InputSeparationRatio"));
    meta.AddField(Parameter<&R::GetFrontInput, &R::SetFrontInput>("FrontInput"));
    meta.AddField(Parameter<&R::GetCenterInput, &R::SetCenterInput>("CenterInput"));
    meta.AddField(Parameter<&R::GetSurroundInput, &R::SetSurroundInput>("SurroundInput"));
    meta.AddField(Parameter<&R::GetSurroundBackInput, &R::SetSurroundBackInput>("SurroundBackInput"));
    meta.AddField(Parameter<&R::GetFrontOutput, &R::SetFrontOutput>("FrontOutput"));
    meta.AddField(Parameter<&R::GetCenterOutput, &R::SetCenterOutput>("CenterOutput"));
    meta.AddField(Parameter<&R::GetSurroundOutput, &R::SetSurroundOutput>("SurroundOutput"));
    meta.AddField(Parameter<&R::GetSurroundBackOutput, &R::SetSurroundBackOutput>("SurroundBackOutput"));
    // A position over the impulse-response list, so a float like the other parameters.
    meta.AddField(Parameter<&R::GetIrIndex, &R::SetIrIndex>("IrIndex"));
    meta.AddField(UnsignedParameter<&R::GetBlockSize, &R::SetBlockSize>("BlockSize"));
    meta.AddField(UnsignedParameter<&R::GetNumMaxIRBlocks, &R::SetNumMaxIRBlocks>("NumMaxIRBlocks"));
    // Flat: field look-ups do not follow the bases' own base lists.
    AddBases(meta,
             {TwEmDspFxCustomPluginOskel::StaticType(), TwEmDspFxCustomPlugin::StaticType(),
              TwEmDspFxSideChainInput::StaticType(), TwEmDspFxBase::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("IR Reverb"));
    meta.Register();
}

void RegisterMetaTwEmIRReverbItemFolder() {
    using F = TwEmIRReverbItemFolder;
    using I = ITwEmFileInfo;
    auto meta = BeginEmClassMetaPlainContext<F>();
    // The edit mark is not stored either; only its omit flag differs from the user settings' entry.
    AddFileInfoFields(meta, true);
    meta.AddField(make_accessor_field("BlockSize", &F::GetBlockSize, &F::SetBlockSize, true, true, {}));
    // Resolved from the project's location when it is loaded, so never written.
    meta.AddField(make_accessor_field("IRFolderAbsolutePath", &F::GetIRFolderAbsolutePath,
                                      &F::SetIRFolderAbsolutePath, false, true, {}));
    AddBases(meta, {TwEmBase::StaticType(), I::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("IRReverbItemFolder"));
    meta.Register();
}

void RegisterMetaTwEmIRReverbItem() {
    using T = TwEmIRReverbItem;
    auto meta = BeginEmClassMetaPlainContext<T>();
    meta.AddField(make_accessor_field("IRWaveName", &T::GetIRWaveName, &T::SetIRWaveName, true, false, {}));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
