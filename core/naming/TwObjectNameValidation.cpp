#include "core/naming/TwObjectNameValidation.h"

#include <QCoreApplication>
#include <QString>

#include "core/manager/TwCoreManager.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/events/TwEmEventOn.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/project/TwEmWorkUnitFile.h"
#include "object_model/classes/project/TwEmWorkUnitSubFolder.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramBank.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "widgets/text/NameCharacters.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TwObjectUtility", text); }

const char* AsciiOnlyDetail(bool dotAllowed) {
    return dotAllowed ? "The name contains characters that are not allowed (i.e., full-width characters or special "
                        "characters such as \\ / ' \" : ; )."
                      : "The name contains characters that are not allowed (i.e., full-width characters or special "
                        "characters such as \\ / ' \" : ; . ).";
}

void Report(const NameMessageCallback& callback, const QString& message) {
    if (callback) {
        callback(message.toStdString(), false);
    }
}

}  // namespace

bool TwObjectNameValidation::IsAsciiOnlyName(const TypeKey& type, Pelago2Object* parent,
                                             const TwCoreManager* coreManager) {
    if (type == TypeKeyOf<TwEmTrisk>() || type == TypeKeyOf<TwEmEventCallback>() ||
        type == TypeKeyOf<TwEmEventLoop>() || type == TypeKeyOf<TwEmEventOff>() || type == TypeKeyOf<TwEmEventOn>() ||
        type == TypeKeyOf<TwEmEventSequenceEndForDucko>() || type == TypeKeyOf<TwEmEventBase>()) {
        return true;
    }
    if (type == TypeKeyOf<TwEmProjectV2>() || type == TypeKeyOf<TwEmCueSheet>()) {
        return coreManager != nullptr && coreManager->toolConfig != nullptr &&
               coreManager->toolConfig->GetNoUseFullwidthCharactersForOutputFilenameFlag();
    }
    if (parent == nullptr) {
        return false;
    }
    if (Pelago2Utility::FindParentOfType(parent, TypeKeyOf<TwEmGlobalFolder>(), false) != nullptr) {
        return true;
    }
    return Pelago2Utility::FindAncestorOfType(parent, TypeKeyOf<TwEmSoundInstrumentFolder>(), false, true) != nullptr;
}

bool TwObjectNameValidation::IsDotAllowedType(const TypeKey& type) {
    return type == TypeKeyOf<TwEmWaveform>() || type == TypeKeyOf<TwEmCueSynthWaveform>();
}

bool TwObjectNameValidation::ValidateObjectName(const TypeKey& type, Pelago2Object* parent, const std::string& oldName,
                                                const std::string& newName, bool asciiOnly, bool dotAllowed,
                                                const NameMessageCallback& callback) {
    const QString entered = QString::fromStdString(newName);
    if (entered.size() > kMaxNameLength) {
        Report(callback, Tr("Invalid input value. Over %1 characters.\"%2\"").arg(kMaxNameLength).arg(entered));
        return false;
    }
    if (!KoggQt::IsValidName(entered, asciiOnly, dotAllowed)) {
        const QString detail = asciiOnly ? Tr(AsciiOnlyDetail(dotAllowed)) : QString();
        Report(callback, Tr("Invalid input value. \"%1\"").arg(entered) + " " + detail);
        return false;
    }
    if (type == TypeKeyOf<TwEmSoundProgramBank>() && callback) {
        const QString question = Tr("Rename sound program bank name \"%1\" to \"%2\". This change cannot be undone. "
                                    "Are you sure?")
                                     .arg(QString::fromStdString(oldName), entered);
        if (!callback(question.toStdString(), true)) {
            return false;
        }
    }
    const std::string trimmed = entered.trimmed().toStdString();
    if (trimmed.empty()) {
        Report(callback, Tr("The name entered is empty. \"%1\"").arg(entered));
        return false;
    }
    if (trimmed == oldName) {
        return true;
    }
    const bool exact = type != TypeKeyOf<TwEmWorkUnitFile>() && type != TypeKeyOf<TwEmWorkUnitSubFolder>();
    if (parent != nullptr) {
        for (const Pelago2Object* child = parent->GetFirstChild(); child != nullptr; child = child->GetNext()) {
            if (Pelago2Utility::NamesEqual(trimmed, child->GetName(), exact)) {
                Report(callback, Tr("Cannot specify a name already being used. \"%1\"").arg(entered));
                return false;
            }
        }
    }
    return true;
}

bool TwObjectNameValidation::ValidateRename(Pelago2Object* object, const std::string& newName,
                                            const TwCoreManager* coreManager, const NameMessageCallback& callback) {
    if (object == nullptr) {
        return false;
    }
    const TypeKey& type = object->GetTypeKey();
    const NameMessageCallback copy = callback;
    return ValidateObjectName(type, object->GetParent(), object->GetName(), newName,
                              IsAsciiOnlyName(type, object->GetParent(), coreManager), IsDotAllowedType(type), copy);
}

bool TwObjectNameValidation::ValidateNameCharacters(const TwCoreManager* coreManager, Pelago2Object* parent,
                                                    const TypeKey& type, const std::string& name,
                                                    std::string* outMessage) {
    const bool dotAllowed = IsDotAllowedType(type);
    const bool asciiOnly = IsAsciiOnlyName(type, parent, coreManager);
    const bool valid = KoggQt::IsValidName(QString::fromStdString(name), asciiOnly, dotAllowed);
    if (!valid && asciiOnly && outMessage != nullptr) {
        *outMessage = Tr(AsciiOnlyDetail(dotAllowed)).toStdString();
    }
    return valid;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
