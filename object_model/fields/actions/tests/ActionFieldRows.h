#pragma once

#include <vector>

#include "object_model/fields/tests/FieldTableExpectations.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// The own field table of one action class as start-up must register it, keyed by the class's stored
// type name behind "Vyrco.VyrTonweave.TwCore.".
struct ActionFieldTable {
    const char* storedName;
    std::vector<ExpectedField> fields;
};

// Every action class of the action base's family but the MIDI actions, in start-up order.
const std::vector<ActionFieldTable>& ActionFieldTables();

// The rows of the class stored as storedName; adds a test failure and gives none when the table
// holds no such class.
std::vector<ExpectedField> ActionFieldsOf(const char* storedName);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
