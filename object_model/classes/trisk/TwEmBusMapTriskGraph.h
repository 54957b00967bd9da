#pragma once

#include <string>

#include "object_model/classes/busmaps/TwEmBusMap.h"

// The bus map the project keeps for the bus-send destinations of TRISK controls and automation. Its
// display name is its own text, so the shown name can change while code finds it by object name.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmBusMapTriskGraph : public TwEmBusMap {
public:
    // Empty display name.
    TwEmBusMapTriskGraph();
    TwEmBusMapTriskGraph(const TwEmBusMapTriskGraph& other);
    TwEmBusMapTriskGraph& operator=(const TwEmBusMapTriskGraph& other);
    ~TwEmBusMapTriskGraph() override;

    VYR_EM_CLASS_IDENTITY(TwEmBusMapTriskGraph)
    // False for all four: the views neither delete, move, copy nor rename it.
    VYR_EM_CLASS_PREDICATES

    // The own display text; setting it never renames the object.
    const std::string& GetDisplayName() const override;
    void SetDisplayName(std::string name) override;

private:
    std::string displayName_;
};
