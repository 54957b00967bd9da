#pragma once

#include "widgets/attributes/TwLocalize.h"

// The registry's operations under the tool's own TwLocalize namespace, so that tool code inside
// Vyrco::Zqv2::VyrTonweave, where `TwLocalize` names this namespace, reaches them as
// `TwLocalize::GetLocalizedMessage` and the like. The registry itself is the widget library's.
namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

using ::TwLocalize::Catalog;
using ::TwLocalize::FindCatalog;
using ::TwLocalize::FormatLocalizedMessage;
using ::TwLocalize::GetLanguage;
using ::TwLocalize::GetLocalizedMessage;
using ::TwLocalize::GetLocalizedMessageString;
using ::TwLocalize::RegisterCatalog;
using ::TwLocalize::SetLanguage;

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
