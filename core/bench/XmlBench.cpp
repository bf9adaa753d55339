// Building, writing and reading XML documents shaped like trips, beside the
// same work done with pugixml for scale.

#include "MarkupNode.h"
#include "MarkupText.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <malloc.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Freed memory stays with the process between iterations. Otherwise the C
// library hands large blocks back to the system and every iteration pays for
// faulting them in again, a cost of the machine rather than of the code, and
// one that jumps wherever a size crosses the library's thresholds.
const bool kMemoryKept = [] {
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();

// One point of a trip: a group element and five values, six elements.
constexpr int kElementsPerPoint = 6;
// Points in a document of about 10 MB.
constexpr int kTenMegabytePoints = 60000;

struct Point {
    std::string ident;
    double lat;
    double lng;
    int altitudeFt;
    std::string remarks;
};

Point PointAt(int i)
{
    return {"P" + std::to_string(i), 40.0 + i * 1e-5, -120.0 - i * 1e-5, 1000 + i % 9000,
            "Remarks of point " + std::to_string(i) + " with a <note> & text"};
}

std::string TempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() /
            ("qzxml-bench-" + std::to_string(::getpid()) + "-" + name + ".xml"))
        .string();
}

void BuildQz(CXMLOutFile& out, int points)
{
    CMarkupNode* root = out.AddRootElem();
    for (int i = 0; i < points; ++i) {
        const Point p = PointAt(i);
        CMarkupNode* node = out.AddChildElem("Waypoint", root);
        out.AddChildString(node, "Ident", p.ident);
        out.AddChildDouble(node, "Lat", p.lat);
        out.AddChildDouble(node, "Lng", p.lng);
        out.AddChildInt(node, "Altitude", p.altitudeFt);
        out.AddChildString(node, "Remarks", p.remarks);
    }
}

// Reads every value back; returns a sum so nothing is optimised away.
double ReadQz(const std::string& path)
{
    CXercesXMLParser in;
    in.LoadFile(path);
    CMarkupNode* root = in.FindChildNode("RouteData", in.GetRootNode());
    double sum = 0;
    for (CMarkupNode* node = in.FindChildNode("Waypoint", root); node; node = in.FindNextNode("Waypoint", node)) {
        sum += in.GetChildString("Ident", node, "").size();
        sum += in.GetChildDouble("Lat", node, 0);
        sum += in.GetChildDouble("Lng", node, 0);
        sum += in.GetChildInt("Altitude", node, 0);
        sum += in.GetChildString("Remarks", node, "").size();
    }
    return sum;
}

void BuildPugi(pugi::xml_document& doc, int points)
{
    pugi::xml_node root = doc.append_child("RouteData");
    for (int i = 0; i < points; ++i) {
        const Point p = PointAt(i);
        pugi::xml_node node = root.append_child("Waypoint");
        node.append_child("Ident").text().set(p.ident.c_str());
        node.append_child("Lat").text().set(MarkupText::FormatDouble(p.lat).c_str());
        node.append_child("Lng").text().set(MarkupText::FormatDouble(p.lng).c_str());
        node.append_child("Altitude").text().set(p.altitudeFt);
        node.append_child("Remarks").text().set(p.remarks.c_str());
    }
}

double ReadPugi(const std::string& path)
{
    pugi::xml_document doc;
    doc.load_file(path.c_str());
    double sum = 0;
    for (pugi::xml_node node : doc.child("RouteData").children("Waypoint")) {
        sum += std::string(node.child("Ident").text().as_string()).size();
        sum += node.child("Lat").text().as_double();
        sum += node.child("Lng").text().as_double();
        sum += node.child("Altitude").text().as_int();
        sum += std::string(node.child("Remarks").text().as_string()).size();
    }
    return sum;
}

// Element counts that double from a trip's 10,000.
void Doubling(benchmark::internal::Benchmark* bench)
{
    for (int elements = 10000; elements <= 160000; elements *= 2)
        bench->Arg(elements);
    bench->Unit(benchmark::kMillisecond)->Complexity();
}

// Building alone, over growing sizes: the fitted complexity shows whether
// adding elements stays linear.
void BM_QzBuild(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0)) / kElementsPerPoint;
    for (auto _ : state) {
        CXMLOutFile out("RouteData");
        BuildQz(out, points);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QzBuild)->Apply(Doubling);

void BM_PugiBuild(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0)) / kElementsPerPoint;
    for (auto _ : state) {
        pugi::xml_document doc;
        BuildPugi(doc, points);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PugiBuild)->Apply(Doubling);

// Build, save and read back: a trip of 10,000 elements and a 10 MB document.
void BM_QzWriteRead(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    const std::string path = TempPath("qz");
    for (auto _ : state) {
        CXMLOutFile out("RouteData");
        BuildQz(out, points);
        out.Save(path);
        benchmark::DoNotOptimize(ReadQz(path));
    }
    state.counters["elements"] = points * kElementsPerPoint;
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
    std::remove(path.c_str());
}
BENCHMARK(BM_QzWriteRead)->Arg(10000 / kElementsPerPoint)->Arg(kTenMegabytePoints)->Unit(benchmark::kMillisecond);

void BM_PugiWriteRead(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    const std::string path = TempPath("pugi");
    for (auto _ : state) {
        pugi::xml_document doc;
        BuildPugi(doc, points);
        doc.save_file(path.c_str(), "", pugi::format_indent);
        benchmark::DoNotOptimize(ReadPugi(path));
    }
    state.counters["elements"] = points * kElementsPerPoint;
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
    std::remove(path.c_str());
}
BENCHMARK(BM_PugiWriteRead)->Arg(10000 / kElementsPerPoint)->Arg(kTenMegabytePoints)->Unit(benchmark::kMillisecond);

// Reading alone, from a file written once.
template <double (*Read)(const std::string&)>
void ReadOnly(benchmark::State& state, bool pugiFile)
{
    const int points = static_cast<int>(state.range(0));
    const std::string path = TempPath(pugiFile ? "pugi-read" : "qz-read");
    if (pugiFile) {
        pugi::xml_document doc;
        BuildPugi(doc, points);
        doc.save_file(path.c_str(), "", pugi::format_indent);
    } else {
        CXMLOutFile out("RouteData");
        BuildQz(out, points);
        out.Save(path);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Read(path));
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
    std::remove(path.c_str());
}

void BM_QzRead(benchmark::State& state)
{
    ReadOnly<ReadQz>(state, false);
}
BENCHMARK(BM_QzRead)->Arg(10000 / kElementsPerPoint)->Arg(kTenMegabytePoints)->Unit(benchmark::kMillisecond);

void BM_PugiRead(benchmark::State& state)
{
    ReadOnly<ReadPugi>(state, true);
}
BENCHMARK(BM_PugiRead)->Arg(10000 / kElementsPerPoint)->Arg(kTenMegabytePoints)->Unit(benchmark::kMillisecond);

} // namespace
