#include "object_framework/testing/Pelago2XmlReference.h"

#include "object_framework/messages/SerializationMessages.h"
#include "object_framework/serialization/Pelago2XmlSerializer.h"
#include "object_framework/serialization/XmlDocument.h"

namespace Vyrco::Pelago {

namespace N = SerializationNames;

std::string Pelago2XmlTextThroughDocument(Pelago2Object* object) {
    XmlDocument document(N::kXmlVersion);
    document.AddNode(kXmlNodeComment, N::kHeadComment);
    XmlNode* trees = document.AddNode(kXmlNodeElement, N::kTreesElement);
    trees->SetAttribute(N::kObjectTypeExpression, N::kObjectTypeExpressionValue);
    trees->SetAttribute(N::kBinaryEncodingType, N::kBinaryEncodingTypeValue);
    trees->SetAttribute(N::kFileVersion, N::kFileVersionValue);
    trees->SetAttribute(N::kFileRevision, N::kFileRevisionValue);
    XmlNode* tree = trees->AddChild(N::kTreeElement);
    tree->SetAttribute(N::kPelagoName, N::kTreeName);
    bool failed = false;
    auto* writer = new Pelago2XmlSerializer(nullptr);
    writer->SetErrorHandler([&failed](const Pelago2ErrorType&, const std::string&, bool&) { failed = true; });
    writer->WriteObject(tree, object);
    writer->Release();
    document.AddNode(kXmlNodeComment, N::kOwnerNotice);
    document.AddNode(kXmlNodeComment, N::kEndComment);
    std::string text;
    if (failed || document.SaveFormattedToString(text) != 0)
        return std::string();
    return text;
}

}  // namespace Vyrco::Pelago
