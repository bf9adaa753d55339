#include "RouteListShowDlg.h"

#include "AllPrefs.h"
#include "DialogWndSizePrefs.h"
#include "EntireRouteList.h"
#include "IApplication.h"
#include "MasterWindList.h"
#include "NavLogTable.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "ShortenedLabel.h"
#include "SizeWithinScreen.h"
#include "Waypoint.h"
#include "Winds.h"
#include "WinApp.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr int kLogWidths[CNavLogTable::kColumns] = {50, 125, 60, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40};
constexpr int kWindsWidth = 60;
// A cell's text and the room the grid keeps around it.
constexpr int kCellMarginPx = 12;

// A heading row: three lines of text and the cell's own margins, which
// would otherwise take the third line's room.
int HeadingRowHeight(const QFontMetrics& metrics)
{
    constexpr int kHeadingLines = 3;
    return kHeadingLines * metrics.height() + kCellMarginPx;
}
constexpr long kHighestCrossingFt = 99999;

QTableWidget* MakeGrid(QWidget* parent)
{
    auto* grid = new QTableWidget(parent);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    return grid;
}

// A cell of a header row or a fixed column: shown, never edited.
QTableWidgetItem* FixedCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setBackground(QPalette().button());
    // The columns keep their widths: a heading shortened there is whole in its tip.
    cell->setToolTip(text);
    return cell;
}

Qt::Alignment LogAlignment(int column)
{
    if (column == 1)
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (column == 2)
        return Qt::AlignCenter;
    return Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace

CRouteListShowDlg::CRouteListShowDlg(CEntireRouteList& trip, const CMasterWindList* winds, CAllPrefs* prefs,
                                     QWidget* parent)
    : CDialog(kTemplateId, "Route List", parent), m_trip(trip), m_pWindList(winds), m_pPrefs(prefs),
      m_pLog(MakeGrid(this)), m_pWinds(MakeGrid(this)),
      m_pLocation(new CShortenedLabel(QStringLiteral("Winds Aloft Location: None"), this, Qt::ElideLeft)), m_pNotice(new QLabel(this)),
      m_pUseWinds(new QCheckBox(QStringLiteral("Use Winds"), this))
{
    SetControlId(m_pLog, kLogId);
    SetControlId(m_pWinds, kWindsId);
    SetControlId(m_pLocation, kLocationId);
    SetControlId(m_pUseWinds, kUseWindsId);
    SetControlId(m_pNotice, kNoticeId);
    m_pNotice->setWordWrap(true);
    m_pNotice->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_pNotice->hide();
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(close, IDOK);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pUseWinds, &QCheckBox::clicked, this, [this] { FillLog(); });
    connect(m_pLog, &QTableWidget::cellClicked, this, [this](int row) { ShowWindsOfRow(row); });
    connect(m_pLog, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) { OnEndEditCell(cell); });
    setSizeGripEnabled(true);
    resize(1000, 420);
}

void CRouteListShowDlg::OnInitDialog()
{
    // The box shows the winds the trip flies with, so opening the log never
    // recomputes the trip.
    m_pUseWinds->setChecked(m_trip.GetWinds() != nullptr);
    m_pLog->setColumnCount(CNavLogTable::kColumns);
    m_pWinds->setColumnCount(2);
    m_pWinds->setRowCount(1 + static_cast<int>(std::size(kWindLevels)));
    m_pWinds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pWinds->setItem(0, 0, FixedCell(QStringLiteral("Altitude (MSL)")));
    m_pWinds->setItem(0, 1, FixedCell(QStringLiteral("Wind (dir @ kts)")));
    for (size_t i = 0; i < std::size(kWindLevels); ++i) {
        m_pWinds->setItem(static_cast<int>(i) + 1, 0, FixedCell(QString::number(kWindLevels[i])));
        m_pWinds->setItem(static_cast<int>(i) + 1, 1, FixedCell({}));
    }
    for (int column = 0; column < 2; ++column)
        m_pWinds->setColumnWidth(column, kWindsWidth);
    // Its narrow headings wrap between words as the log's do.
    m_pWinds->setWordWrap(true);
    m_pWinds->setRowHeight(0, HeadingRowHeight(QFontMetrics(m_pWinds->font())));
    FillLog();
    const CDialogWndSizePrefs* sizes = m_pPrefs ? m_pPrefs->GetDialogWndSizePrefs() : nullptr;
    if (sizes && sizes->HasRouteListDlgRect())
        resize(SavedSizeFor(*this, sizes->GetRouteListDlgWidth(), sizes->GetRouteListDlgHeight()));
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    LayoutControls();
}

void CRouteListShowDlg::FillLog()
{
    // The box is the trip's own use of winds, as Route/Use Winds shows it.
    const IWindsAloftSource* wanted = m_pUseWinds->isChecked() ? m_pWindList : nullptr;
    if (m_trip.GetWinds() != wanted) {
        m_trip.SetUseWinds(m_pUseWinds->isChecked());
        m_trip.SetWinds(wanted);
    }
    const CNavLogTable table(m_trip);
    const QSignalBlocker block(m_pLog);
    m_pLog->clearSpans();
    m_pLog->setRowCount(table.GetRowCount());
    for (int row = 0; row < table.GetRowCount(); ++row) {
        for (int column = 0; column < CNavLogTable::kColumns; ++column) {
            const QString text = ToQString(table.GetCell(row, column));
            if (row == 0 || column == 0) {
                m_pLog->setItem(row, column, FixedCell(text));
                continue;
            }
            auto* cell = new QTableWidgetItem(text);
            cell->setTextAlignment(LogAlignment(column));
            m_pLog->setItem(row, column, cell);
        }
    }
    m_pLog->item(0, 0)->setTextAlignment(Qt::AlignCenter);
    // The widths are the least a column takes: a value is never cut, nor a
    // word of a heading (the headings wrap between words in their taller row).
    const QFontMetrics metrics(m_pLog->font());
    for (int column = 0; column < CNavLogTable::kColumns; ++column) {
        int width = kLogWidths[column];
        for (int row = 1; row < table.GetRowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(m_pLog->item(row, column)->text()) + kCellMarginPx);
        for (const QString& word : m_pLog->item(0, column)->text().split(QLatin1Char(' ')))
            width = std::max(width, metrics.horizontalAdvance(word) + kCellMarginPx);
        m_pLog->setColumnWidth(column, width);
    }
    m_pLog->setRowHeight(0, HeadingRowHeight(metrics));
    m_pLog->setWordWrap(true);
    // Each column of a span is merged down its rows on its own.
    for (const SNavLogSpan& span : table.GetSpans()) {
        for (int column = span.firstColumn; column <= span.lastColumn; ++column)
            m_pLog->setSpan(span.firstRow, column, span.lastRow - span.firstRow + 1, 1);
    }
    QStringList notices;
    for (const std::string& notice : table.GetNotices())
        notices << ToQString(notice);
    m_pNotice->setText(notices.join(QLatin1Char('\n')));
    m_pNotice->setVisible(!notices.isEmpty());
    LayoutControls();
}

void CRouteListShowDlg::ShowWindsOfRow(int row)
{
    if (row < 1 || row >= m_pLog->rowCount())
        return;
    const CWaypoint* point = m_trip.GetWaypointAt(CNavLogTable::PointOfRow(row));
    const CWinds* station = m_pWindList && point ? m_pWindList->FindNearestWinds(point->GetPosition()) : nullptr;
    if (station)
        m_pLocation->SetWholeText(QStringLiteral("Winds Aloft Location: ") + ToQString(station->GetStation()));
    for (size_t i = 0; i < std::size(kWindLevels); ++i) {
        int direction = 0;
        int speed = 0;
        // A level the station's forecast leaves blank shows no wind, as calm.
        if (station && station->GetLevel(static_cast<int>(i)).forecast)
            station->GetWindAtAltitude(kWindLevels[i], direction, speed);
        const QString text = direction == 0 && speed == 0
                                 ? QStringLiteral("-")
                                 : QString::asprintf("%03d%s @ %d", direction, "\u00B0", speed);
        m_pWinds->item(static_cast<int>(i) + 1, 1)->setText(text);
    }
}

void CRouteListShowDlg::OnEndEditCell(QTableWidgetItem* cell)
{
    if (cell->column() != CNavLogTable::kCrossingColumn || cell->row() < 1)
        return;
    CWaypoint* point = m_trip.GetWaypointAt(CNavLogTable::PointOfRow(cell->row()));
    if (!point)
        return;
    // The whole number the text starts with ("4500 ft" is 4500). Text with
    // no number, or one no aircraft crosses at, leaves the point as it was:
    // read as 0 feet it would take the route down to the sea. So does a
    // number that goes on past a mark ("4,500" or "4.5"), which would read
    // as 4 feet.
    const std::string text = cell->text().trimmed().toStdString();
    long feet = -1;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), feet);
    const bool wholeNumber = stop == text.data() + text.size() || std::isspace(static_cast<unsigned char>(*stop)) ||
                             std::isalpha(static_cast<unsigned char>(*stop));
    if (error != std::errc() || !wholeNumber || feet < 0 || feet > kHighestCrossingFt) {
        AfxMessageBox(kBadCrossing, MB_ICONWARNING);
        const QSignalBlocker block(m_pLog);
        cell->setText(QString::asprintf("%.0f", point->GetPlannedAltitude()));
        return;
    }
    point->SetPlannedAltitude(static_cast<int>(feet));
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
}

void CRouteListShowDlg::OnOK()
{
    if (CDialogWndSizePrefs* sizes = m_pPrefs ? m_pPrefs->GetDialogWndSizePrefs() : nullptr) {
        const QRect frame = frameGeometry();
        sizes->SetRouteListDlgX(frame.left());
        sizes->SetRouteListDlgY(frame.top());
        sizes->SetRouteListDlgWidth(frame.width());
        sizes->SetRouteListDlgHeight(frame.height());
        if (!m_pPrefs->Save())
            AfxMessageBox("The preferences could not be saved.", MB_ICONWARNING);
    }
    CDialog::OnOK();
}

void CRouteListShowDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayoutControls();
}

void CRouteListShowDlg::LayoutControls()
{
    const int w = width();
    const int h = height();
    // The notice takes its lines off the bottom of the log.
    const int noticeHeight =
        m_pNotice->isHidden() ? 0 : m_pNotice->heightForWidth(w - 160) + 6;
    m_pLog->setGeometry(0, 0, w - 150, h - 40 - noticeHeight);
    m_pNotice->setGeometry(5, h - 37 - noticeHeight, w - 160, noticeHeight);
    m_pLocation->setGeometry(w - 140, 5, 140, 15);
    m_pWinds->setGeometry(w - 140, 20, 140, h - 60);
    GetDlgItem(IDOK)->setGeometry(w / 2 - 35, h - 30, 80, 25);
    m_pUseWinds->setGeometry(15, h - 25, 100, 15);
}
