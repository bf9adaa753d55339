#include "DialogWndSizePrefs.h"

CDialogWndSizePrefs::CDialogWndSizePrefs()
{
    SetDefaults();
}

std::span<const SPrefsField<CDialogWndSizePrefs>> CDialogWndSizePrefs::Fields()
{
    using C = CDialogWndSizePrefs;
    static const SPrefsField<C> fields[] = {
        {"RouteListDlgX", &C::m_nRouteListDlgX, -1},
        {"RouteListDlgY", &C::m_nRouteListDlgY, -1},
        {"RouteListDlgWidth", &C::m_nRouteListDlgWidth, -1},
        {"RouteListDlgHieght", &C::m_nRouteListDlgHieght, -1},
        {"MetarListDlgX", &C::m_nMetarListDlgX, -1},
        {"MetarListDlgY", &C::m_nMetarListDlgY, -1},
        {"MetarListDlgWidth", &C::m_nMetarListDlgWidth, -1},
        {"MetarListDlgHieght", &C::m_nMetarListDlgHieght, -1},
        {"WindListDlgX", &C::m_nWindListDlgX, -1},
        {"WindListDlgY", &C::m_nWindListDlgY, -1},
        {"WindListDlgWidth", &C::m_nWindListDlgWidth, -1},
        {"WindListDlgHieght", &C::m_nWindListDlgHieght, -1},
        {"RasterChartDlgX", &C::m_nRasterChartDlgX, -1},
        {"RasterChartDlgY", &C::m_nRasterChartDlgY, -1},
        {"RasterChartDlgWidth", &C::m_nRasterChartDlgWidth, -1},
        {"RasterChartDlgHieght", &C::m_nRasterChartDlgHieght, -1},
        {"HelpDlgX", &C::m_nHelpDlgX, -1},
        {"HelpDlgY", &C::m_nHelpDlgY, -1},
        {"HelpDlgWidth", &C::m_nHelpDlgWidth, -1},
        {"HelpDlgHieght", &C::m_nHelpDlgHieght, -1},
        {"ChangeDlgX", &C::m_nChangeDlgX, -1},
        {"ChangeDlgY", &C::m_nChangeDlgY, -1},
        {"ChangeDlgWidth", &C::m_nChangeDlgWidth, -1},
        {"ChangeDlgHieght", &C::m_nChangeDlgHieght, -1},
    };
    return fields;
}

void CDialogWndSizePrefs::SetDefaults()
{
    SetPrefsDefaults(*this, Fields());
}

void CDialogWndSizePrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    ReadPrefsFields(*this, Fields(), reader, element);
}

void CDialogWndSizePrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    WritePrefsFields(*this, Fields(), writer, element);
}
