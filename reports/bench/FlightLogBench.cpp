// Writing the flight log of a 100-point leg to a file, beside libharu
// writing the same table: our own content streams are replayed through
// libharu's page operations, so both files hold the same lines and texts.

#include "PDF.h"
#include "PDFFlightLog.h"
#include "PDFStream.h"
#include "Pilot.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <benchmark/benchmark.h>
#include <hpdf.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The process id keeps runs at the same time out of each other's folder.
const std::filesystem::path kFolder =
    std::filesystem::temp_directory_path() / ("qz_reports_bench_" + std::to_string(::getpid()));

// The leg and pilot that both benchmarks draw, so the two writers get the same table. The
// constructor makes the folder first, as the profile's file lies in it, and the destructor removes
// it with the PDFs.
struct SBenchLeg {
    SBenchLeg()
    {
        std::filesystem::create_directories(kFolder);
        profile = std::make_unique<CRegistryProfile>((kFolder / "profile.ini").string());
        leg = std::make_unique<CRouteList>(*profile, nullptr);
        leg->SetFuelOnBoard(120);
        for (int i = 0; i < 100; ++i) {
            auto* point = new CWaypoint("P" + std::to_string(i), "POINT " + std::to_string(i),
                                        CChartPoint(47 + i * 0.05, -122.3), i % 3 == 0 ? CWaypoint::kVOR
                                                                                       : CWaypoint::kFix,
                                        15, 0, 0);
            // Points 0, 4, 8 and so on get no airway name, so the table mixes direct and airway
            // rows.
            point->SetAirwayName(i % 4 ? "V0023" : "");
            point->SetAirwayMEA(4000);
            point->SetActualAltitude(4500 + (i % 5) * 500);
            point->SetHeading(i * 3.6);
            point->SetWind(270, 12);
            point->SetFuelUsed(0.9);
            point->SetTime(95);
            point->SetSegmentDistance(3);
            point->SetGroundSpeed(114);
            leg->Add(point);
        }
        pilot.SetFirstName("Jane");
        pilot.SetLastName("Doe");
    }
    // Without the reset the leg would be destroyed as a member, after the folder is gone. It was
    // built on the profile, which outlives it here.
    ~SBenchLeg()
    {
        leg.reset();
        std::filesystem::remove_all(kFolder);
    }

    std::unique_ptr<CRegistryProfile> profile;
    std::unique_ptr<CRouteList> leg;
    CPilot pilot;
};

// Built on the first call and shared from then on, so filling the leg stays out of the timed
// loops.
SBenchLeg& BenchLeg()
{
    static SBenchLeg leg;
    return leg;
}

// Times the whole way from an empty document through the layout to the saved file. Every pass
// writes the same path, so the size taken after the loop is that of the last pass.
void BM_FlightLog100Points(benchmark::State& state)
{
    SBenchLeg& bench = BenchLeg();
    const std::string path = (kFolder / "qz.pdf").string();
    for (auto _ : state) {
        CPDF pdf(path);
        CPDFFlightLog().AddFlightLog(pdf, bench.pilot, *bench.leg);
        pdf.Save();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_FlightLog100Points)->Unit(benchmark::kMillisecond);

// One content operator of our pages, ready to replay.
struct SOperator {
    std::string name;
    std::vector<double> numbers;
    std::string text;
};

// Splits the content of the page streams into operators and skips other PDF objects. It relies on
// our writer putting one operator with its operands on a line; two on one line would merge into
// one.
std::vector<std::vector<SOperator>> ParsePages(const CPDF& pdf)
{
    std::vector<std::vector<SOperator>> pages;
    for (int i = 0; i < pdf.GetSize(); ++i) {
        const auto* stream = dynamic_cast<const CPDFStream*>(pdf.GetAt(i));
        if (!stream)
            continue;
        std::vector<SOperator> page;
        std::istringstream lines(stream->GetContent());
        std::string line;
        while (std::getline(lines, line)) {
            // getline stops at the line feed and leaves the carriage return.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            SOperator op;
            // A line such as "(Flight \(ATC\)) Tj" is read by character, since its text may hold
            // blanks. The last ')' ends it, and a backslash is dropped while the character after
            // it is taken, giving "Flight (ATC)".
            if (!line.empty() && line.front() == '(') {
                const size_t close = line.rfind(')');
                for (size_t c = 1; c < close; ++c) {
                    if (line[c] == '\\')
                        ++c;
                    op.text += line[c];
                }
                op.name = "Tj";
            } else {
                std::istringstream words(line);
                std::string word;
                while (words >> word) {
                    char* end = nullptr;
                    const double value = std::strtod(word.c_str(), &end);
                    // A word counts as a number when strtod uses it to its end: "/F1 12 Tf" gives
                    // the text "F1", the number 12 and the name "Tf".
                    if (*end == '\0')
                        op.numbers.push_back(value);
                    else if (word.front() == '/')
                        op.text = word.substr(1);
                    else
                        op.name = word;
                }
            }
            page.push_back(std::move(op));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

// Aborting keeps a failed call from passing as a fast run.
void HaruError(HPDF_STATUS errorNo, HPDF_STATUS detailNo, void*)
{
    std::fprintf(stderr, "libharu error %04X %u\n", static_cast<unsigned>(errorNo), static_cast<unsigned>(detailNo));
    std::abort();
}

// The operands are indexed unchecked, so a parsed operator must carry as many numbers as its
// branch reads. An operator without a branch is passed over.
void WriteWithHaru(const std::vector<std::vector<SOperator>>& pages, const std::string& path)
{
    HPDF_Doc doc = HPDF_New(HaruError, nullptr);
    HPDF_SetCompressionMode(doc, HPDF_COMP_NONE);   // ours writes plain streams too
    // Every Tf replays with this font; the font name parsed from the page is not looked at.
    HPDF_Font helvetica = HPDF_GetFont(doc, "Helvetica", nullptr);
    for (const std::vector<SOperator>& ops : pages) {
        HPDF_Page page = HPDF_AddPage(doc);
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_PORTRAIT);
        for (const SOperator& op : ops) {
            const std::vector<double>& n = op.numbers;
            if (op.name == "m")
                HPDF_Page_MoveTo(page, n[0], n[1]);
            else if (op.name == "l")
                HPDF_Page_LineTo(page, n[0], n[1]);
            else if (op.name == "S")
                HPDF_Page_Stroke(page);
            else if (op.name == "B")
                HPDF_Page_FillStroke(page);
            else if (op.name == "rg")
                HPDF_Page_SetRGBFill(page, n[0], n[1], n[2]);
            else if (op.name == "w")
                HPDF_Page_SetLineWidth(page, n[0]);
            else if (op.name == "BT")
                HPDF_Page_BeginText(page);
            else if (op.name == "Tf")
                HPDF_Page_SetFontAndSize(page, helvetica, n[0]);
            else if (op.name == "Td")
                HPDF_Page_MoveTextPos(page, n[0], n[1]);
            else if (op.name == "Tj")
                HPDF_Page_ShowText(page, op.text.c_str());
            else if (op.name == "ET")
                HPDF_Page_EndText(page);
        }
    }
    HPDF_SaveToFile(doc, path.c_str());
    HPDF_Free(doc);
}

// The pages are drawn and parsed once before the loop, so the timing covers libharu building and
// saving its file, but not the layout that the benchmark above includes.
void BM_FlightLog100PointsLibharu(benchmark::State& state)
{
    SBenchLeg& bench = BenchLeg();
    CPDF ours((kFolder / "unused.pdf").string());
    CPDFFlightLog().AddFlightLog(ours, bench.pilot, *bench.leg);
    const std::vector<std::vector<SOperator>> pages = ParsePages(ours);
    const std::string path = (kFolder / "haru.pdf").string();
    for (auto _ : state)
        WriteWithHaru(pages, path);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_FlightLog100PointsLibharu)->Unit(benchmark::kMillisecond);

} // namespace
