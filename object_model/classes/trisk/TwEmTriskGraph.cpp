#include "object_model/classes/trisk/TwEmTriskGraph.h"

#include <utility>

#include "object_model/classes/trisk/TwEmBusMapTriskGraph.h"

TwEmTriskGraph::TwEmTriskGraph() = default;
TwEmTriskGraph::TwEmTriskGraph(const TwEmTriskGraph& other) = default;
TwEmTriskGraph& TwEmTriskGraph::operator=(const TwEmTriskGraph& other) = default;
TwEmTriskGraph::~TwEmTriskGraph() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTriskGraph, "TriskGraph")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTriskGraph, true, false, true, false)

TwEmBusMapTriskGraph::TwEmBusMapTriskGraph() = default;
TwEmBusMapTriskGraph::TwEmBusMapTriskGraph(const TwEmBusMapTriskGraph& other) = default;
TwEmBusMapTriskGraph& TwEmBusMapTriskGraph::operator=(const TwEmBusMapTriskGraph& other) = default;
TwEmBusMapTriskGraph::~TwEmBusMapTriskGraph() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmBusMapTriskGraph, "BusMapForTriskAndAutomation")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBusMapTriskGraph, false, false, false, false)

const std::string& TwEmBusMapTriskGraph::GetDisplayName() const {
    return displayName_;
}

void TwEmBusMapTriskGraph::SetDisplayName(std::string name) {
    displayName_ = std::move(name);
}
