#include "object_model/classes/trisk/TwEmTriskPoint.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"

using namespace Vyrco::Pelago;

TwEmTriskPoint::TwEmTriskPoint() {
    SetOwnerBlock(nullptr);
}

TwEmTriskPoint::TwEmTriskPoint(const TwEmTriskPoint& other) = default;
TwEmTriskPoint& TwEmTriskPoint::operator=(const TwEmTriskPoint& other) = default;
TwEmTriskPoint::~TwEmTriskPoint() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTriskPoint, "Point")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTriskPoint, true, false, false, false)

const TwEmTriskPoint::TriskType& TwEmTriskPoint::GetTriskType() const {
    TriskType type = TriskType::Trisk;
    // Only a plain graph directly under a TRISK passes the TRISK's type on; plug-in automation graphs
    // and graphs elsewhere keep the default.
    const Pelago2Object* graph = GetParent();
    if (graph != nullptr && graph->GetTypeKey() == TwEmTriskGraph::StaticType()) {
        const Pelago2Object* trisk = graph->GetParent();
        if (trisk != nullptr && trisk->GetTypeKey() == TwEmTrisk::StaticType()) {
            type = static_cast<const TwEmTrisk*>(trisk)->GetTriskType();
        }
    }
    return StoreIfChanged(triskType_, type);
}
