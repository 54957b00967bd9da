// Writing and reading Pelago XML: both must grow linearly with the number of
// objects, and reading a file may cost at most twice libxml2's own parse of
// the same bytes (compare XmlRead with LibXml2Parse at the same size).

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_framework/serialization/Pelago2XmlSerializer.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

class BenchObject : public Pelago2Object {
public:
    static constexpr const char* kTypeName = "Vyrco.Bench.BenchObject";
    const char* GetTypeName() const override { return kTypeName; }
    Pelago2Object* CreateCopy() const override { return new BenchObject(*this); }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<BenchObject>(); }
    static Pelago2Object* Create() { return new BenchObject; }

    const std::string& GetComment() const { return comment_; }
    void SetComment(const std::string& v) { comment_ = v; }
    const int& GetId() const { return id_; }
    void SetId(const int& v) { id_ = v; }
    const float& GetVolume() const { return volume_; }
    void SetVolume(const float& v) { volume_ = v; }
    const bool& GetMuted() const { return muted_; }
    void SetMuted(const bool& v) { muted_ = v; }
    const std::vector<int>& GetLinks() const { return links_; }
    void SetLinks(const std::vector<int>& v) { links_ = v; }

private:
    std::string comment_;
    int id_ = 0;
    float volume_ = 1.0f;
    bool muted_ = false;
    std::vector<int> links_;
};

void RegisterBenchClass() {
    Pelago2ObjectFactory::EnsureBaseTypeRegistered();
    if (IsClassRegistered(TypeKeyOf<BenchObject>()))
        return;
    Pelago2ObjectFactory::Register(BenchObject::kTypeName, &BenchObject::Create);
    static const BenchObject defaults;
    RegisterDefaultValueObject(TypeKeyOf<BenchObject>(), &defaults);
    FieldMap fields;
    auto add = [&fields](Field f) { fields.emplace(f.GetName(), std::move(f)); };
    using B = BenchObject;
    add(make_accessor_field<&B::GetComment, &B::SetComment>("Comment", true, {}));
    add(make_accessor_field<&B::GetId, &B::SetId>("Id", true, {}));
    add(make_accessor_field<&B::GetVolume, &B::SetVolume>("Volume", true, true, {}));
    add(make_accessor_field<&B::GetMuted, &B::SetMuted>("Muted", true, {}));
    add(make_accessor_field<&B::GetLinks, &B::SetLinks>("Links", true, {}));
    RegisterClassTypeInfo(TypeKeyOf<BenchObject>(), BenchObject::kTypeName, std::move(fields),
                          {TypeKeyOf<Pelago2Object>()}, {}, false);
    BuildAllClassTypeInfos();
}

// A project-like tree of `count` objects: folders of 100 objects each.
Pelago2Object* MakeTree(int count) {
    auto* root = new BenchObject;
    root->SetName("Project");
    Pelago2Object* folder = nullptr;
    for (int i = 1; i < count; ++i) {
        auto* object = new BenchObject;
        object->SetName("Object" + std::to_string(i));
        object->SetId(i);
        object->SetVolume(0.5f + static_cast<float>(i % 7) / 8.0f);
        object->SetComment(i % 3 == 0 ? "a comment with some text" : "");
        object->SetLinks({i, i + 1});
        if (i % 100 == 1) {
            folder = object;
            Pelago2Object::AppendChildLink(root, object);
        } else {
            Pelago2Object::AppendChildLink(folder, object);
        }
    }
    return root;
}

std::string WriteText(Pelago2Object* tree) {
    auto* writer = new Pelago2XmlSerializer(nullptr);
    std::string text;
    writer->WriteToString(text, tree);
    writer->Release();
    return text;
}

void BM_XmlWrite(benchmark::State& state) {
    RegisterBenchClass();
    Pelago2Object* tree = MakeTree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = WriteText(tree);
        benchmark::DoNotOptimize(text.data());
    }
    tree->DeleteWithChildren();
    state.SetComplexityN(state.range(0));
}

void BM_XmlRead(benchmark::State& state) {
    RegisterBenchClass();
    Pelago2Object* tree = MakeTree(static_cast<int>(state.range(0)));
    const std::string text = WriteText(tree);
    tree->DeleteWithChildren();
    for (auto _ : state) {
        Pelago2XmlDeSerializer reader(nullptr);
        Pelago2Object* root = reader.LoadFromMemory(text);
        benchmark::DoNotOptimize(root);
        root->DeleteWithChildren();
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// libxml2 alone on the same bytes: the yardstick for BM_XmlRead.
void BM_LibXml2Parse(benchmark::State& state) {
    RegisterBenchClass();
    Pelago2Object* tree = MakeTree(static_cast<int>(state.range(0)));
    const std::string text = WriteText(tree);
    tree->DeleteWithChildren();
    for (auto _ : state) {
        xmlDoc* doc =
            xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_HUGE);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_XmlWrite)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_XmlRead)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LibXml2Parse)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
