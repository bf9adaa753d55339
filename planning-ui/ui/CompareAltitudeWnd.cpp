/*
 * Compares time and fuel for a set of candidate altitudes and lets the user add, remove, sort and
 * apply them. The candidates are kept by the trip, so they outlast this window; m_rows holds the
 * figures worked out from them. Adding, removing or applying an altitude changes the trip and then
 * calls FillGrid, which computes m_rows anew and draws them through ShowRows. Sorting only
 * reorders m_rows and redraws, so the next FillGrid drops that order. The two heading lines are
 * ordinary grid rows, so m_rows[k] stands in grid row kHeaderRows + k.
 */
#include "CompareAltitudeWnd.h"

#include "EntireRouteList.h"
#include "MarkupText.h"
#include "QtText.h"
#include "RouteList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <utility>

namespace {

constexpr long kHighestAltitudeFt = 99999;

constexpr int kAltitudeColumnWidths[] = {48, 50, 50, 50, 50};
const QColor kCurrentShade(228, 228, 228);

QTableWidgetItem* TextCell(const QString& text, Qt::Alignment alignment)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setTextAlignment(alignment);
    // The columns keep their widths: a text shortened there is whole in its tip.
    cell->setToolTip(text);
    return cell;
}

} // namespace

CCompareAltitudeWnd::CCompareAltitudeWnd(CEntireRouteList& trip, const IWindsAloftSource* winds, QWidget* parent)
    : CDialog(kTemplateId, "", parent), m_trip(trip), m_pWinds(winds), m_pLegs(new QComboBox(this)),
      m_pAltitude(new QLineEdit(this)), m_pGrid(new QTableWidget(this)), m_pNotice(new QLabel(this))
{
    // A dialog is a window of its own by default; as a plain widget it can sit in its host's
    // layout.
    setWindowFlags(Qt::Widget);
    SetControlId(m_pLegs, kLegChoiceId);
    SetControlId(m_pAltitude, kAltitudeId);
    SetControlId(m_pGrid, kGridId);
    SetControlId(m_pNotice, kNoticeId);
    m_pNotice->setWordWrap(true);
    m_pNotice->hide();
    auto* add = new QPushButton(QStringLiteral("Add"), this);
    SetControlId(add, kAddId);
    add->setAutoDefault(false);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLegs, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Altitude"), this), 0, 1);
    layout->addWidget(m_pAltitude, 0, 2);
    layout->addWidget(add, 0, 3);
    layout->addWidget(m_pGrid, 1, 0, 1, 4);
    layout->addWidget(m_pNotice, 2, 0, 1, 4);
    layout->setColumnStretch(0, 1);
    m_pGrid->horizontalHeader()->hide();
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setColumnCount(5);
    for (int column = 0; column < 5; ++column)
        m_pGrid->setColumnWidth(column, kAltitudeColumnWidths[column]);
    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    // Activated comes only from a choice by the user. FillGrid rebuilds this combo box itself, so
    // a signal for every index change would make it call itself.
    connect(m_pLegs, &QComboBox::activated, this, [this] { FillGrid(); });
    // The grid's real header is hidden, so clicks on the two heading rows do the sorting. A click
    // on the joined "Winds" heading reports column 1 and sorts by time with winds.
    connect(m_pGrid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (row < kHeaderRows)
            SortByColumn(column);
    });
    // Defaults are put in only when the trip has no candidates, so those added or removed earlier
    // are kept.
    if (m_trip.GetComparisonAltitudes().empty())
        FillDefaultAltitudes(m_trip.GetComparisonAltitudes());
}

int CCompareAltitudeWnd::GetLegChoice() const
{
    // With a single leg the combo box is left empty and its index is -1, so the leg is named here
    // directly.
    return m_trip.GetSize() == 1 ? 1 : m_pLegs->currentIndex();
}

void CCompareAltitudeWnd::FillGrid()
{
    // Read before clear(), which resets the index to -1. If index 3 was chosen and the trip now
    // has two legs, the box holds three entries, 3 < 3 fails and the choice falls back to "All
    // Legs".
    const int remembered = m_pLegs->currentIndex();
    m_pLegs->clear();
    if (m_trip.GetSize() >= 2) {
        m_pLegs->addItem(QStringLiteral("All Legs"));
        for (int i = 0; i < m_trip.GetSize(); ++i)
            m_pLegs->addItem(ToQString(static_cast<const CRouteList*>(m_trip.GetAt(i))->GetTitle()));
        m_pLegs->setCurrentIndex(remembered >= 0 && remembered < m_pLegs->count() ? remembered : 0);
    }
    m_pLegs->setVisible(m_trip.GetSize() >= 2);
    // The leg choice is read only now, after the combo box has been rebuilt.
    m_rows = CompareAltitudes(m_trip, GetLegChoice(), m_pWinds, m_trip.GetComparisonAltitudes());
    ShowRows();
}

void CCompareAltitudeWnd::ShowRows()
{
    // The chosen altitude stays chosen wherever a sort, a new altitude or
    // another leg puts its row; Select and Remove act on what is chosen.
    const int chosenFt = SelectedAltitude();
    // The chosen altitude had to be read before this, as SelectedAltitude looks at the selection
    // and the old cell texts.
    m_pGrid->clearSelection();
    // Spans belong to grid positions, not to rows of data: after a sort, an old "Not flyable" span
    // would cover the fuel figure of whichever row moved there.
    m_pGrid->clearSpans();
    m_pGrid->setRowCount(kHeaderRows + static_cast<int>(m_rows.size()));
    const QString headers[kHeaderRows][5] = {{{}, QStringLiteral("Winds"), {}, QStringLiteral("No Winds"), {}},
                                             {QStringLiteral("Altitude"), QStringLiteral("Time"),
                                              QStringLiteral("Fuel"), QStringLiteral("Time"), QStringLiteral("Fuel")}};
    for (int row = 0; row < kHeaderRows; ++row) {
        for (int column = 0; column < 5; ++column) {
            QTableWidgetItem* cell = TextCell(headers[row][column], Qt::AlignCenter);
            cell->setBackground(palette().button());
            m_pGrid->setItem(row, column, cell);
        }
    }
    m_pGrid->setSpan(0, 1, 1, 2);
    m_pGrid->setSpan(0, 3, 1, 2);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Each reason once, with the altitudes it holds for.
    std::vector<std::pair<std::string, QStringList>> reasons;
    // Reasons keep the order in which they first turn up. When both halves of a row fail for the
    // same reason, the altitude is still listed once.
    const auto noteReason = [&reasons](const std::string& reason, int altitudeFt) {
        auto found = std::find_if(reasons.begin(), reasons.end(), [&](const auto& r) { return r.first == reason; });
        if (found == reasons.end())
            found = reasons.insert(reasons.end(), {reason, {}});
        const QString altitude = QString::number(altitudeFt);
        if (!found->second.contains(altitude))
            found->second << altitude;
    };
    for (size_t k = 0; k < m_rows.size(); ++k) {
        const SAltitudeRow& values = m_rows[k];
        const int row = kHeaderRows + static_cast<int>(k);
        QTableWidgetItem* altitude = TextCell(QString::number(values.altitudeFt), right);
        altitude->setBackground(palette().button());
        m_pGrid->setItem(row, 0, altitude);
        const std::string* texts[] = {&values.windTime, &values.windFuel, &values.calmTime, &values.calmFuel};
        const std::string* reasonOf[] = {&values.windNotFlyable, &values.calmNotFlyable};
        for (int column = 1; column <= 4; ++column) {
            // Columns 1 and 2 give index 0, the half with winds; columns 3 and 4 give index 1, the
            // half without.
            const std::string& reason = *reasonOf[(column - 1) / 2];
            QTableWidgetItem* cell = reason.empty() ? TextCell(ToQString(*texts[column - 1]), right)
                                                    : TextCell(QString::fromLatin1(kNotFlyable), Qt::AlignCenter);
            // Replaces the tip set by TextCell, which would only repeat "Not flyable".
            if (!reason.empty())
                cell->setToolTip(ToQString(reason));
            if (values.current)
                cell->setBackground(kCurrentShade);
            m_pGrid->setItem(row, column, cell);
        }
        // No figures, so the half is one cell.
        for (int half = 0; half < 2; ++half) {
            if (!reasonOf[half]->empty()) {
                // Half 0 starts at column 1 and half 1 at column 3; each joins its time and fuel
                // cells.
                m_pGrid->setSpan(row, 1 + 2 * half, 1, 2);
                noteReason(*reasonOf[half], values.altitudeFt);
            }
        }
    }
    // An altitude that is no longer among the rows leaves nothing selected.
    for (size_t k = 0; k < m_rows.size() && chosenFt > 0; ++k) {
        if (m_rows[k].altitudeFt == chosenFt)
            m_pGrid->selectRow(kHeaderRows + static_cast<int>(k));
    }
    QStringList notice;
    // Gives one line per reason, such as "Not flyable at 9500, 11500 ft: " followed by the reason.
    for (const auto& [reason, altitudes] : reasons)
        notice << QStringLiteral("%1 at %2 ft: %3.")
                      .arg(QString::fromLatin1(kNotFlyable), altitudes.join(QStringLiteral(", ")),
                           ToQString(reason));
    m_pNotice->setText(notice.join(QLatin1Char('\n')));
    m_pNotice->setVisible(!notice.isEmpty());
}

// Takes columns 0 to 4, always in ascending order. The sort is stable, so rows with equal figures
// keep their earlier order: sorting by fuel and then by time leaves equal times in order of fuel.
void CCompareAltitudeWnd::SortByColumn(int column)
{
    const auto number = [column](const SAltitudeRow& row) {
        // The null entry for column 0 only lines up the indexes; that column returns before the
        // array is used.
        const std::string* texts[] = {nullptr, &row.windTime, &row.windFuel, &row.calmTime, &row.calmFuel};
        if (column == 0)
            return static_cast<double>(row.altitudeFt);
        // What cannot be flown is no better than any figure.
        const std::string& reason = column <= 2 ? row.windNotFlyable : row.calmNotFlyable;
        return reason.empty() ? MarkupText::ToDouble(*texts[column]) : std::numeric_limits<double>::infinity();
    };
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const SAltitudeRow& a, const SAltitudeRow& b) { return number(a) < number(b); });
    ShowRows();
}

void CCompareAltitudeWnd::OnAdd()
{
    // A whole number of feet or hundreds, words after it allowed ("8500 ft");
    // one cut at a mark ("4,500" read as 4) or past what an aircraft flies
    // (a long number read as the largest int) adds nothing, as 0 does.
    const std::string text = m_pAltitude->text().trimmed().toStdString();
    long typed = 0;
    // Parsing stops at the first character that is no digit: "8500 ft" gives 8500 with stop at the
    // space, "4,500" gives 4 with stop at the comma. Empty text, or a number too large for a long,
    // sets error.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    const bool wholeNumber = stop == text.data() + text.size() || std::isspace(static_cast<unsigned char>(*stop)) ||
                             std::isalpha(static_cast<unsigned char>(*stop));
    // The upper limit is checked while the value is still a long, before it is narrowed to int.
    if (error != std::errc() || !wholeNumber || typed > kHighestAltitudeFt)
        return;
    if (InsertAltitude(m_trip.GetComparisonAltitudes(), static_cast<int>(typed)))
        FillGrid();
}

int CCompareAltitudeWnd::SelectedAltitude() const
{
    // The current row can outlive the selection, for instance after clearSelection, so the cell
    // must also be selected. Heading rows count as no selection.
    const int row = m_pGrid->currentRow();
    if (row < kHeaderRows || !m_pGrid->item(row, 0) || !m_pGrid->item(row, 0)->isSelected())
        return 0;
    return MarkupText::ToInt(m_pGrid->item(row, 0)->text().toStdString());
}

// Choice 0 sets every leg and choice 2 only the leg at index 1. A negative choice means that the
// trip has no legs. The refill afterwards recomputes the figures and the shading of the current
// altitude.
void CCompareAltitudeWnd::ApplySelectedAltitude()
{
    const int altitude = SelectedAltitude();
    const int choice = GetLegChoice();
    if (altitude <= 0 || choice < 0)
        return;
    for (int i = 0; i < m_trip.GetSize(); ++i) {
        if (choice == 0 || choice == i + 1)
            m_trip.GetLegAt(i)->SetAltitude(altitude, true);
    }
    FillGrid();
}

void CCompareAltitudeWnd::RemoveSelectedAltitude()
{
    const int altitude = SelectedAltitude();
    if (altitude <= 0)
        return;
    RemoveAltitude(m_trip.GetComparisonAltitudes(), altitude);
    FillGrid();
}

void CCompareAltitudeWnd::OnCancel()
{
    // Embedded, window() is the hosting dialog, which is closed; when this widget is itself the
    // window, nothing happens.
    if (QWidget* host = window(); host != this)
        host->close();
}
