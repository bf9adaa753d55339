#pragma once
// Where six resizable tool dialogs were last placed and how large they were,
// so each reopens the same way: left edge, top edge, width and height in
// screen pixels, -1 until the dialog is first closed. The keys spell the
// height "Hieght", as the preferences file always has; the accessors spell it
// right. Saved as the
// "DialogWndSizePrefs" element of the preferences file.

#include "CoreObject.h"
#include "PrefsField.h"

#include <span>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CDialogWndSizePrefs : public CCoreObject {
public:
    CDialogWndSizePrefs();

    void SetDefaults();
    // A null element keeps every value.
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    void CopyFrom(const CDialogWndSizePrefs& other) { *this = other; }

    // A dialog moves to its saved rectangle only when all four values are 0
    // or more; a rectangle partly left of or above the primary screen is not
    // restored and the dialog opens at its default place. The help and change
    // history dialogs are the HTML page dialog titled "Help" and "Change History".
    bool HasRouteListDlgRect() const
    {
        return IsSaved(m_nRouteListDlgX, m_nRouteListDlgY, m_nRouteListDlgWidth, m_nRouteListDlgHieght);
    }
    bool HasMetarListDlgRect() const
    {
        return IsSaved(m_nMetarListDlgX, m_nMetarListDlgY, m_nMetarListDlgWidth, m_nMetarListDlgHieght);
    }
    bool HasWindListDlgRect() const
    {
        return IsSaved(m_nWindListDlgX, m_nWindListDlgY, m_nWindListDlgWidth, m_nWindListDlgHieght);
    }
    bool HasRasterChartDlgRect() const
    {
        return IsSaved(m_nRasterChartDlgX, m_nRasterChartDlgY, m_nRasterChartDlgWidth,
                       m_nRasterChartDlgHieght);
    }
    bool HasHelpDlgRect() const
    {
        return IsSaved(m_nHelpDlgX, m_nHelpDlgY, m_nHelpDlgWidth, m_nHelpDlgHieght);
    }
    bool HasChangeDlgRect() const
    {
        return IsSaved(m_nChangeDlgX, m_nChangeDlgY, m_nChangeDlgWidth, m_nChangeDlgHieght);
    }

    int GetRouteListDlgX() const { return m_nRouteListDlgX; }
    void SetRouteListDlgX(int pixels) { m_nRouteListDlgX = pixels; }
    int GetRouteListDlgY() const { return m_nRouteListDlgY; }
    void SetRouteListDlgY(int pixels) { m_nRouteListDlgY = pixels; }
    int GetRouteListDlgWidth() const { return m_nRouteListDlgWidth; }
    void SetRouteListDlgWidth(int pixels) { m_nRouteListDlgWidth = pixels; }
    int GetRouteListDlgHeight() const { return m_nRouteListDlgHieght; }
    void SetRouteListDlgHeight(int pixels) { m_nRouteListDlgHieght = pixels; }
    int GetMetarListDlgX() const { return m_nMetarListDlgX; }
    void SetMetarListDlgX(int pixels) { m_nMetarListDlgX = pixels; }
    int GetMetarListDlgY() const { return m_nMetarListDlgY; }
    void SetMetarListDlgY(int pixels) { m_nMetarListDlgY = pixels; }
    int GetMetarListDlgWidth() const { return m_nMetarListDlgWidth; }
    void SetMetarListDlgWidth(int pixels) { m_nMetarListDlgWidth = pixels; }
    int GetMetarListDlgHeight() const { return m_nMetarListDlgHieght; }
    void SetMetarListDlgHeight(int pixels) { m_nMetarListDlgHieght = pixels; }
    int GetWindListDlgX() const { return m_nWindListDlgX; }
    void SetWindListDlgX(int pixels) { m_nWindListDlgX = pixels; }
    int GetWindListDlgY() const { return m_nWindListDlgY; }
    void SetWindListDlgY(int pixels) { m_nWindListDlgY = pixels; }
    int GetWindListDlgWidth() const { return m_nWindListDlgWidth; }
    void SetWindListDlgWidth(int pixels) { m_nWindListDlgWidth = pixels; }
    int GetWindListDlgHeight() const { return m_nWindListDlgHieght; }
    void SetWindListDlgHeight(int pixels) { m_nWindListDlgHieght = pixels; }
    int GetRasterChartDlgX() const { return m_nRasterChartDlgX; }
    void SetRasterChartDlgX(int pixels) { m_nRasterChartDlgX = pixels; }
    int GetRasterChartDlgY() const { return m_nRasterChartDlgY; }
    void SetRasterChartDlgY(int pixels) { m_nRasterChartDlgY = pixels; }
    int GetRasterChartDlgWidth() const { return m_nRasterChartDlgWidth; }
    void SetRasterChartDlgWidth(int pixels) { m_nRasterChartDlgWidth = pixels; }
    int GetRasterChartDlgHeight() const { return m_nRasterChartDlgHieght; }
    void SetRasterChartDlgHeight(int pixels) { m_nRasterChartDlgHieght = pixels; }
    int GetHelpDlgX() const { return m_nHelpDlgX; }
    void SetHelpDlgX(int pixels) { m_nHelpDlgX = pixels; }
    int GetHelpDlgY() const { return m_nHelpDlgY; }
    void SetHelpDlgY(int pixels) { m_nHelpDlgY = pixels; }
    int GetHelpDlgWidth() const { return m_nHelpDlgWidth; }
    void SetHelpDlgWidth(int pixels) { m_nHelpDlgWidth = pixels; }
    int GetHelpDlgHeight() const { return m_nHelpDlgHieght; }
    void SetHelpDlgHeight(int pixels) { m_nHelpDlgHieght = pixels; }
    int GetChangeDlgX() const { return m_nChangeDlgX; }
    void SetChangeDlgX(int pixels) { m_nChangeDlgX = pixels; }
    int GetChangeDlgY() const { return m_nChangeDlgY; }
    void SetChangeDlgY(int pixels) { m_nChangeDlgY = pixels; }
    int GetChangeDlgWidth() const { return m_nChangeDlgWidth; }
    void SetChangeDlgWidth(int pixels) { m_nChangeDlgWidth = pixels; }
    int GetChangeDlgHeight() const { return m_nChangeDlgHieght; }
    void SetChangeDlgHeight(int pixels) { m_nChangeDlgHieght = pixels; }

private:
    static std::span<const SPrefsField<CDialogWndSizePrefs>> Fields();
    static bool IsSaved(int x, int y, int width, int height)
    {
        return x >= 0 && y >= 0 && width >= 0 && height >= 0;
    }

    int m_nRouteListDlgX = -1;
    int m_nRouteListDlgY = -1;
    int m_nRouteListDlgWidth = -1;
    int m_nRouteListDlgHieght = -1;
    int m_nMetarListDlgX = -1;
    int m_nMetarListDlgY = -1;
    int m_nMetarListDlgWidth = -1;
    int m_nMetarListDlgHieght = -1;
    int m_nWindListDlgX = -1;
    int m_nWindListDlgY = -1;
    int m_nWindListDlgWidth = -1;
    int m_nWindListDlgHieght = -1;
    int m_nRasterChartDlgX = -1;
    int m_nRasterChartDlgY = -1;
    int m_nRasterChartDlgWidth = -1;
    int m_nRasterChartDlgHieght = -1;
    int m_nHelpDlgX = -1;
    int m_nHelpDlgY = -1;
    int m_nHelpDlgWidth = -1;
    int m_nHelpDlgHieght = -1;
    int m_nChangeDlgX = -1;
    int m_nChangeDlgY = -1;
    int m_nChangeDlgWidth = -1;
    int m_nChangeDlgHieght = -1;
};
