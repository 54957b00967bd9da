#pragma once

namespace Vyrco::Pelago {

// Names and texts of the Pelago XML and CSV formats and the messages of their
// readers and writers, in one place. Kept byte-exact: files and callers rely
// on them.

namespace SerializationNames {

// XML layout.
inline constexpr const char* kXmlVersion = "1.0";
inline constexpr const char* kHeadComment = " Pelago XML File Format ";
inline constexpr const char* kOwnerNotice = " Copyright (C) Vyrco. All rights reserved. ";
inline constexpr const char* kEndComment = " end of document ";
inline constexpr const char* kTreesElement = "PelagoTrees";
inline constexpr const char* kTreeElement = "PelagoTree";
inline constexpr const char* kObjectElement = "Pelago";
inline constexpr const char* kObjectTypeExpression = "ObjectTypeExpression";
inline constexpr const char* kObjectTypeExpressionValue = "Full";
inline constexpr const char* kBinaryEncodingType = "BinaryEncodingType";
inline constexpr const char* kBinaryEncodingTypeValue = "Base64";
inline constexpr const char* kFileVersion = "FileVersion";
inline constexpr const char* kFileVersionValue = "3";
inline constexpr const char* kFileRevision = "FileRevision";
inline constexpr const char* kFileRevisionValue = "0";
inline constexpr const char* kPelagoName = "PelagoName";
inline constexpr const char* kPelagoType = "PelagoType";
inline constexpr const char* kTreeName = "(no name)";
inline constexpr const char* kBaseTypeName = "Pelago2Object";
inline constexpr const char* kRootName = "Root";

// CSV layout.
inline constexpr const char* kCsvPath = "Path";
inline constexpr const char* kCsvType = "Type";

}  // namespace SerializationNames

namespace SerializationMessages {

// XML writer.
inline constexpr const char* kXmlWriteException = "EXCEPTION:VyrNodeXmlDeserializer::SetProperty ";
inline constexpr const char* kInvalidText =
    "Pelago2XmlSerializer::WriteDocument: text is not valid UTF-8 or holds a character XML cannot store. "
    "key:";
inline constexpr const char* kWriteTooDeep = "Pelago2XmlSerializer::WriteDocument: The XML tree is nested too deeply.";
inline constexpr const char* kReadOnlyTarget = "Pelago2XmlSerializer::WriteDocument: The file is read-only. path: ";
inline constexpr const char* kSaveFailed =
    "Pelago2XmlSerializer::WriteDocument: Failed to save the XML file. path: ";

// XML reader.
inline constexpr const char* kStartLoading = "Star loading the XML file. path: ";
inline constexpr const char* kAnalyzing = "Analyzing XML file ...";
inline constexpr const char* kCounting = "Checking the number of XML nodes ...";
inline constexpr const char* kGenerating = "Generating Pelago information from XML ...";
inline constexpr const char* kLoadFailed = "Failed to load the XML file. path: ";
inline constexpr const char* kDoctypeRefused =
    "The file holds a document type declaration, which project files never carry; it is refused. path: ";
inline constexpr const char* kNoRootNode = "Not found XML root node.";
inline constexpr const char* kXmlCreateFailed = "Deserialize::ReadXmlNode : Failed to generate the object.";
inline constexpr const char* kXmlNoType =
    "Detected unidentifiable type information. Read the type as PelagoObject.";
inline constexpr const char* kXmlException = "EXCEPTION: ";
inline constexpr const char* kXmlFieldFailed = "Deserialize::ReadXmlNode : Failed to set the field. key:";
inline constexpr const char* kXmlDroppedUnknown =
    "Deserialize::ReadXmlNode : Dropped unknown attributes of the object. path: ";
inline constexpr const char* kXmlTooDeep = "Deserialize::ReadXmlNode : The XML tree is nested too deeply.";
inline constexpr const char* kInvalidName = "The name includes an invalid character.'/' ':'";
inline constexpr const char* kValueSep = " val:";
inline constexpr const char* kPathSep = " path:";

// CSV writer.
inline constexpr const char* kCsvWriteException = "EXCEPTION:VyrNodeCsvSerializer::SetProperty ";

// CSV reader.
inline constexpr const char* kCsvReadLine = "DeSerialize::ReadCsvNode readline ";
inline constexpr const char* kCsvCreateFailed = ": Failed to generate the object.";
inline constexpr const char* kCsvNoType =
    "Unidentifiable type information was detected.Deserialize based on Pelago2Object.";
inline constexpr const char* kCsvException = "EXCEPTION: ";
inline constexpr const char* kCsvInvalidArgument = "EXCEPTION invalid_argument: ";
inline constexpr const char* kCsvKey = " key:";
inline constexpr const char* kCsvVal = " val:";

// Comparison.
inline constexpr const char* kCompareException = "EXCEPTION:Pelago2Compare::SetProperty ";

}  // namespace SerializationMessages

}  // namespace Vyrco::Pelago
