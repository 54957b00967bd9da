// Project files of real model classes (cues, tracks, waveform regions, materials; about twelve fields
// set per object) loaded into objects and saved, against libxml2 on the same file in the same run:
// load (Pelago2XmlDeSerializer::Load, then the tree freed) against xmlReadFile + xmlFreeDoc, save
// (Pelago2XmlSerializer::WriteDocument, which syncs) against xmlSaveFormatFileEnc of the same
// document followed by fdatasync. The two sides alternate; each reports its median, the median of
// the per-run ratios (ours / libxml2), the time per object, and the peak memory a load adds (the
// resident high-water mark over the resident size before it).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_framework/serialization/Pelago2XmlSerializer.h"
#include "object_model/registration/MetaInitialization.h"
#include "object_model/benchmarks/RealModelProject.h"
#include "runtime/benchmarks/BenchSupport.h"

using namespace Vyrco::Pelago;

namespace {

using Vyrco::Zqv2::VyrTonweave::TwObjects::InitializeMeta;

void EnsureMeta() {
    static const bool done = [] {
        InitializeMeta();
        return true;
    }();
    (void)done;
}

// The project file of `count` objects, written once per size and program run.
const std::string& ProjectFile(int count) {
    static std::vector<std::pair<int, std::string>> files;
    for (const auto& [n, path] : files) {
        if (n == count)
            return path;
    }
    EnsureMeta();
    const std::string path = vyr_bench::benchFile("project_" + std::to_string(count) + ".xml");
    Pelago2Object* project = MakeRealModelProject(count);
    auto* writer = new Pelago2XmlSerializer(nullptr);
    if (!writer->WriteDocument(path, project))
        std::abort();
    writer->Release();
    project->DeleteWithChildren();
    files.emplace_back(count, path);
    return files.back().second;
}

long ReadStatusKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return 0;
}

// The memory that `run` adds at its peak, in MiB: the resident high-water mark, reset before the run,
// over the resident size before it.
template <class Run>
double PeakMiB(Run run) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = ReadStatusKiB("VmRSS");
    run();
    const long peak = ReadStatusKiB("VmHWM");
    return static_cast<double>(peak - before) / 1024.0;
}

Pelago2Object* OurLoad(const std::string& path) {
    Pelago2Manager manager;
    Pelago2XmlDeSerializer reader(&manager);
    Pelago2Object* root = reader.Load(path.c_str());
    if (root == nullptr || reader.GetErrorCount() != 0)
        std::abort();
    return root;
}

void BM_ProjectLoadVsLibxml2(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string& path = ProjectFile(count);
    auto ours = [&] { OurLoad(path)->DeleteWithChildren(); };
    auto reference = [&] {
        xmlDoc* doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_HUGE | XML_PARSE_NONET);
        if (doc == nullptr)
            std::abort();
        xmlFreeDoc(doc);
    };
    vyr_bench::runAlternating(state, [] {}, ours, reference);
    state.counters["ours_ns_per_object"] = state.counters["ours_ms"] * 1e6 / count;
    state.counters["ours_MiB"] = PeakMiB(ours);
    state.counters["ref_MiB"] = PeakMiB(reference);
    state.counters["mem_ratio"] = state.counters["ours_MiB"] / state.counters["ref_MiB"];
    std::ifstream in(path, std::ios::ate | std::ios::binary);
    state.counters["bytes_per_object"] = static_cast<double>(in.tellg()) / count;
}

void BM_ProjectSaveVsLibxml2(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string& path = ProjectFile(count);
    Pelago2Object* root = OurLoad(path);
    Pelago2Object* project = root->GetFirstChild()->GetFirstChild();
    xmlDoc* doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_HUGE | XML_PARSE_NONET);
    const std::string ourPath = vyr_bench::benchFile("saved_ours.xml");
    const std::string refPath = vyr_bench::benchFile("saved_ref.xml");
    auto ours = [&] {
        auto* writer = new Pelago2XmlSerializer(nullptr);
        if (!writer->WriteDocument(ourPath, project))
            std::abort();
        writer->Release();
    };
    auto reference = [&] {
        if (xmlSaveFormatFileEnc(refPath.c_str(), doc, "UTF-8", 1) < 0)
            std::abort();
        const int fd = ::open(refPath.c_str(), O_RDONLY);
        ::fdatasync(fd);
        ::close(fd);
    };
    vyr_bench::runAlternating(state, [] {}, ours, reference);
    state.counters["ours_ns_per_object"] = state.counters["ours_ms"] * 1e6 / count;
    xmlFreeDoc(doc);
    root->DeleteWithChildren();
    std::remove(ourPath.c_str());
    std::remove(refPath.c_str());
}

}  // namespace

BENCHMARK(BM_ProjectLoadVsLibxml2)->Arg(10'000)->Arg(100'000)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectLoadVsLibxml2)->Arg(1'000'000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectSaveVsLibxml2)->Arg(10'000)->Arg(100'000)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectSaveVsLibxml2)->Arg(1'000'000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
