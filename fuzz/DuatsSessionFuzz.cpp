// What a DUATS host sends, as a session reads it: the bytes arrive in reads
// cut at each byte 0x01, over TCP or (first byte odd) a modem, while a
// briefing script with a chart step, an optional step and a reply handler
// plays against them. The capture is saved as the briefing file.

#include "CoreList.h"
#include "DUATSBase.h"
#include "ChunkedConnection.h"
#include "FuzzFolder.h"
#include "ProcessCommands.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"

#include <deque>
#include <filesystem>

namespace {

class CChartRequest : public CDUATSBase {
public:
    explicit CChartRequest(std::string chart) : m_strChart(std::move(chart)) {}
    std::string& GetCommandLine() override { return m_strCommandText = "#WXGR\\1\\"; }
    int GetTypeId() const override { return 12; }
    void HandleReply(const char* capture, int length) override { m_nReplied += length + (capture[length] == 0); }
    CProcessList* BuildScript() override
    {
        auto* script = new CProcessList;
        auto* optional = new CProcessDUATCommand("Continue?", "Y", "Confirming");
        optional->SetOptional(true);
        script->Add(optional);
        auto* chart = new CProcessDUATCommand("quit)", GetCommandLine(), "Chart");
        chart->SetPictureFollows(true);
        chart->SetPictureFile(m_strChart);
        chart->SetReplyHandler(this);
        script->Add(chart);
        script->Add(new CProcessDUATCommand("", "", "After a zero byte"));
        return script;
    }

private:
    std::string m_strChart;
    int m_nReplied = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    static const bool briefings = std::filesystem::create_directories(folder + "/WeatherBriefings");
    (void)briefings;
    if (size == 0)
        return 0;
    std::deque<std::string> reads(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0x01)
            reads.emplace_back();
        else
            reads.back() += static_cast<char>(data[i]);
    }
    const int ticks = static_cast<int>(reads.size()) + 2;
    CCoreList requests;
    requests.Add(new CChartRequest(folder + "/chart"));
    {
        CProcessCommands session(std::make_unique<CChunkedConnection>(std::move(reads), data[0] & 1), folder + "/",
                                 &requests, "CODE1", "PASSWD", "540732", [] { return std::time_t(0); });
        session.SetQuiet(true);
        session.BuildBriefingScript();
        for (int tick = 0; tick < ticks && !session.ProcessInput(); ++tick) {
        }
        session.SaveCapture();
    }
    requests.DeleteAll();
    return 0;
}
