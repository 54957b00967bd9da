// libFuzzer harness of the project file reader: any byte string as a Pelago XML
// file. The reader must give a tree or null without a crash, leak or hang;
// a tree it gives is written and must read back. A file the writer wrote must
// then be stable: read and written again it gives the same bytes (the first
// save may normalise what a damaged file held, later ones must not change
// it), except for one documented rule: a reference path that begins with "//"
// is written with one slash less, so a path read with several leading slashes
// shrinks by one on every save.
#include <cstddef>
#include <cstdint>
#include <string>

#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_framework/serialization/Pelago2XmlSerializer.h"
#include "object_framework/serialization/tests/SerializationTestClasses.h"

#include <libxml/xmlerror.h>

using namespace Vyrco;
using namespace Vyrco::Pelago;

namespace {

void Quiet(void*, const char*, ...) {}

// Reference placeholders belong to the caller; free them with the tree.
void FreeTree(Pelago2Object* root) {
    for (Pelago2Object* o = root; o != nullptr;) {
        if (auto* s = dynamic_cast<SampleObject*>(o); s != nullptr && s->GetTarget() != nullptr) {
            delete s->GetTarget();
            s->SetTarget(nullptr);
        }
        if (o->GetFirstChild() != nullptr) {
            o = o->GetFirstChild();
            continue;
        }
        while (o != nullptr && o != root && o->GetNext() == nullptr)
            o = o->GetParent();
        o = (o == nullptr || o == root) ? nullptr : o->GetNext();
    }
    root->DeleteWithChildren();
}

Pelago2Object* Read(Pelago2Manager& manager, const std::string& text) {
    Pelago2XmlDeSerializer reader(&manager);
    reader.SetErrorHandler([](const Pelago2ErrorType&, const std::string&, bool&) {});
    return reader.LoadFromMemory(text);
}

// Attribute values with their leading slashes collapsed into one.
std::string CollapseLeadingSlashes(std::string text) {
    const std::string from = "=\"//";
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.erase(at + 2, 1);
    return text;
}

bool Write(Pelago2Object* object, std::string& out) {
    auto* writer = new Pelago2XmlSerializer(nullptr);
    writer->SetErrorHandler([](const Pelago2ErrorType&, const std::string&, bool&) {});
    const bool written = writer->WriteToString(out, object);
    writer->Release();
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnsureSerializationTestClasses();
    xmlSetGenericErrorFunc(nullptr, Quiet);
    return 0;
}

// The tree below the file's root element: Root / (no name) / object.
Pelago2Object* TopOf(Pelago2Object* root) {
    Pelago2Object* tree = root->GetFirstChild();
    return tree == nullptr ? nullptr : tree->GetFirstChild();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Pelago2Manager manager;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Pelago2Object* root = Read(manager, text);
    if (root == nullptr)
        return 0;
    Pelago2Object* top = TopOf(root);
    std::string first;
    if (top != nullptr && Write(top, first)) {
        Pelago2Object* again = Read(manager, first);
        if (again == nullptr)
            __builtin_trap();  // the writer saved what the reader refuses
        std::string second;
        std::string third;
        Pelago2Object* once = TopOf(again);
        if (once == nullptr || !Write(once, second))
            __builtin_trap();
        Pelago2Object* twice = Read(manager, second);
        if (twice == nullptr || TopOf(twice) == nullptr || !Write(TopOf(twice), third) ||
            CollapseLeadingSlashes(third) != CollapseLeadingSlashes(second))
            __builtin_trap();
        FreeTree(twice);
        FreeTree(again);
    }
    FreeTree(root);
    return 0;
}
