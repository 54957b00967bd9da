#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"

#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/classes/effects/TwEmDspFxParamBase.h"
#include "object_model/fields/effects/BandEqualizerMetas.h"
#include "object_model/fields/effects/CustomPluginMetas.h"
#include "object_model/fields/effects/DynamicsEffectMetas.h"
#include "object_model/fields/tests/FieldsMetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

void RegisterPendingEffectMetas() {
    RegisterBareRecordForTests<TwEmDspFxSideChainInput>("TwEmDspFxSideChainInput");
    RegisterBareRecordForTests<TwEmDspFxParamBase>("TwEmDspFxParamBase");
    RegisterMetaTwEmDspFxCustomPlugin();
    RegisterMetaTwEmDspFxCustomPluginOskel();
    RegisterMetaTwEmDspFxComp();
    RegisterMetaTwEmDspFx32BandEQ();
    RegisterMetaTwEmDspFx32BandEQFilter();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
