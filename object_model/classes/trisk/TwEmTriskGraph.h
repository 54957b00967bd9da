#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

// One TRISK control curve for one destination parameter (volume, pitch, a bus send ...); its points
// are its children.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmTriskGraph : public TwEmBase {
public:
    using TriskControlGraphType = Vyrco::Zqv2::VyrTonweave::TwObjects::TriskControlGraphType;

    // Destination non.
    TwEmTriskGraph();
    TwEmTriskGraph(const TwEmTriskGraph& other);
    TwEmTriskGraph& operator=(const TwEmTriskGraph& other);
    ~TwEmTriskGraph() override;

    VYR_EM_CLASS_IDENTITY(TwEmTriskGraph)
    VYR_EM_CLASS_PREDICATES

    const TriskControlGraphType& GetControlDestinationType() const { return controlDestinationType_; }
    void SetControlDestinationType(TriskControlGraphType type) { controlDestinationType_ = type; }

private:
    TriskControlGraphType controlDestinationType_ = TriskControlGraphType::non;
};
