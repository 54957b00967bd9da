#pragma once

#include <functional>
#include <string>

#include "core/CoreNamespaces.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

class TwCoreManager;

// Shows a message (question false; the answer is ignored) or asks the user a question (question true;
// the answer, true = go on). An empty callback shows nothing and asks nothing.
using NameMessageCallback = std::function<bool(const std::string& message, bool question)>;

// The checks a typed object name passes before it is applied: at most 128 UTF-16 code units, the
// character set of the object's kind and place, not empty after trimming, and not used by a sibling.
// Refusals are reported through the callback and answered with false; nothing is changed. Reached as
// TwObjectUtility's operations (it derives from this class). Main thread.
class TwObjectNameValidation {
public:
    TwObjectNameValidation() = delete;

    static constexpr int kMaxNameLength = 128;

    // Events and TRISKs always; a project or cue sheet while the tool configuration refuses full-width
    // characters in output file names; any other object below a sub-folder of the global folder or in
    // a sound-instrument folder.
    static bool IsAsciiOnlyName(const TypeKey& type, Pelago2Object* parent, const TwCoreManager* coreManager);
    // Waveforms and waveform regions (their names are file names).
    static bool IsDotAllowedType(const TypeKey& type);
    // Length, characters, the bank-rename question, emptiness and uniqueness among parent's children,
    // in this order. A name equal to oldName after trimming is accepted without the uniqueness check.
    static bool ValidateObjectName(const TypeKey& type, Pelago2Object* parent, const std::string& oldName,
                                   const std::string& newName, bool asciiOnly, bool dotAllowed,
                                   const NameMessageCallback& callback);
    // ValidateObjectName with type, parent, old name and character rules taken from object.
    static bool ValidateRename(Pelago2Object* object, const std::string& newName, const TwCoreManager* coreManager,
                               const NameMessageCallback& callback);
    // The character test alone; on failure in ASCII-only mode outMessage (when given) gets the detail
    // text.
    static bool ValidateNameCharacters(const TwCoreManager* coreManager, Pelago2Object* parent, const TypeKey& type,
                                       const std::string& name, std::string* outMessage = nullptr);
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
