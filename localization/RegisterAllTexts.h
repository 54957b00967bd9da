#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

// Builds and registers every text catalog, builder by builder: core messages, build messages, error
// messages, menu command texts, warning messages, view texts, menu texts. Main thread, once at
// start-up, after the interface language is selected and before any thread looks texts up. Calling it
// again registers nothing new (the catalogs registered first stay).
void RegisterAllTexts();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
