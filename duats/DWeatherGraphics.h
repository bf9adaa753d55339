#pragma once
// Downloads the weather charts the pilot ticked in one region's catalogue,
// each as a picture under a folder of the data folder named by the time of
// the transfer. A loop chart can bring its seven older frames too.
//
// The request's type id is always 12; its region, the graphic type, is a
// field of its own (12 to 16 or 22).

#include "DUATSBase.h"

#include <memory>

class CWeatherFileList;

class CDWeatherGraphics : public CDUATSBase {
public:
    static constexpr int kFrames = 8;

    CDWeatherGraphics(std::string applicationFolder, std::string dataFolder);
    ~CDWeatherGraphics() override;

    // Loads the region's catalogue with nothing selected; the loop choice
    // stays. A region without a catalogue keeps an empty one and is logged.
    void SetGraphicType(int graphicType);
    int GetGraphicType() const { return m_nGraphicType; }
    CWeatherFileList* GetCharts() const { return m_pCharts.get(); }
    bool GetLoop() const { return m_bLoop; }
    void SetLoop(bool loop) { m_bLoop = loop; }

    std::string GetName() const override;
    // The line of the chart or frame under the cursor, which then moves on.
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 12; }
    bool IsGraphicsRequest() const override { return true; }
    bool IsTransferDone() const override { return !m_bMoreCharts; }
    std::string GetCurrentChartName() const override;
    std::string GetCurrentChartPath() const override;
    void BeginTransfer() override;
    bool ReadBinary(CFile& file) override;
    void WriteBinary(CFile& file) const override;
    void ReadXml(CXercesXMLParser& parser, CMarkupNode* node) override;
    void WriteXml(CXMLOutFile& writer, CMarkupNode* node) const override;
    // One picture step per selected chart and, with the loop, per frame.
    CProcessList* BuildScript() override;

    const std::string& GetChartFolder() const { return m_strChartFolder; }
    // The code of frame 1 to 7 of a loop chart; the code itself otherwise.
    static std::string FrameCode(const std::string& code, int frame);
    static bool IsLoopChart(const std::string& code);

private:
    void AdvanceToNextChart();

    std::string m_strApplicationFolder;
    std::string m_strDataFolder;
    std::string m_strCurrentCode;
    int m_nGraphicType = 0;
    std::unique_ptr<CWeatherFileList> m_pCharts;
    bool m_bMoreCharts = true;
    int m_nChartIndex = 0;
    std::string m_strChartFolder;
    bool m_bLoop = false;
    int m_nLoopFrame = 0;
};
