#include "object_model/fields/effects/IRReverbMetas.h"

#include <cstdint>

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using R = TwEmDspFxIRReverb;

// The effect keeps its two block counts as signed 32-bit members, while files, scripts and the plug-in
// see them as unsigned 32-bit values: the field reads and writes the same 32 bits as the other type
// (an int32 object may be read through its unsigned counterpart).
template <const std::int32_t& (R::*Getter)() const, void (R::*Setter)(std::int32_t)>
Reflection::Field UnsignedParameter(const char* key) {
    const FieldGetter getter = FieldGetter::FromFunction([](const Pelago2Object* object) -> const void* {
        return &(static_cast<const R*>(object)->*Getter)();
    });
    const FieldSetter setter = FieldSetter::FromFunction([](Pelago2Object* object, const void* value) {
        (static_cast<R*>(object)->*Setter)(
            static_cast<std::int32_t>(*static_cast<const std::uint32_t*>(value)));
    });
    // Written whatever its value, like the other parameters.
    return Field(TypeKeyOf<std::uint32_t>(), getter, setter, key, kStoredAlways.stored,
                 kStoredAlways.omitAtDefault, {});
}

}  // namespace

void RegisterMetaTwEmDspFxIRReverb() {
    auto meta = BeginEmClassMetaPlainContext<R>();
    meta.AddField(Bare<&R::GetDry, &R::SetDry>("Dry", kStoredAlways));
    meta.AddField(Bare<&R::GetWet, &R::SetWet>("Wet", kStoredAlways));
    meta.AddField(Bare<&R::GetReverbGain, &R::SetReverbGain>("ReverbGain", kStoredAlways));
    meta.AddField(Bare<&R::GetInputSeparationRatio, &R::SetInputSeparationRatio>("InputSeparationRatio",
                                                                                 kStoredAlways));
    meta.AddField(Bare<&R::GetFrontInput, &R::SetFrontInput>("FrontInput", kStoredAlways));
    meta.AddField(Bare<&R::GetCenterInput, &R::SetCenterInput>("CenterInput", kStoredAlways));
    meta.AddField(Bare<&R::GetSurroundInput, &R::SetSurroundInput>("SurroundInput", kStoredAlways));
    meta.AddField(
        Bare<&R::GetSurroundBackInput, &R::SetSurroundBackInput>("SurroundBackInput", kStoredAlways));
    meta.AddField(Bare<&R::GetFrontOutput, &R::SetFrontOutput>("FrontOutput", kStoredAlways));
    meta.AddField(Bare<&R::GetCenterOutput, &R::SetCenterOutput>("CenterOutput", kStoredAlways));
    meta.AddField(Bare<&R::GetSurroundOutput, &R::SetSurroundOutput>("SurroundOutput", kStoredAlways));
    meta.AddField(
        Bare<&R::GetSurroundBackOutput, &R::SetSurroundBackOutput>("SurroundBackOutput", kStoredAlways));
    // A position over the impulse-response list, so a float like the other parameters.
    meta.AddField(Bare<&R::GetIrIndex, &R::SetIrIndex>("IrIndex", kStoredAlways));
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
    AddFileInfoFields(meta, kUnstoredOmitAtDefault);
    meta.AddField(Row("BlockSize", &F::GetBlockSize, &F::SetBlockSize, kStored));
    // Resolved from the project's location when it is loaded, so never written.
    meta.AddField(Row("IRFolderAbsolutePath", &F::GetIRFolderAbsolutePath, &F::SetIRFolderAbsolutePath,
                      kUnstoredOmitAtDefault));
    AddBases(meta, {TwEmBase::StaticType(), I::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("IRReverbItemFolder"));
    meta.Register();
}

void RegisterMetaTwEmIRReverbItem() {
    using T = TwEmIRReverbItem;
    auto meta = BeginEmClassMetaPlainContext<T>();
    meta.AddField(Row("IRWaveName", &T::GetIRWaveName, &T::SetIRWaveName, kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
