#include "CompareAltitudeWnd.h"

#include "EntireRouteList.h"
#include "MarkupText.h"
#include "RouteList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kColumnWidths[] = {48, 50, 50, 50, 50};
const QColor kCurrentShade(228, 228, 228);

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setTextAlignment(alignment);
    return cell;
}

} // namespace

CCompareAltitudeWnd::CCompareAltitudeWnd(CEntireRouteList& trip, const IWindsAloftSource* winds, QWidget* parent)
    : CDialog(kTemplateId, "", parent), m_trip(trip), m_pWinds(winds), m_pLegs(new QComboBox(this)),
      m_pAltitude(new QLineEdit(this)), m_pGrid(new QTableWidget(this))
{
    setWindowFlags(Qt::Widget);
    SetControlId(m_pLegs, kLegChoiceId);
    SetControlId(m_pAltitude, kAltitudeId);
    SetControlId(m_pGrid, kGridId);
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
    layout->setColumnStretch(0, 1);
    m_pGrid->horizontalHeader()->hide();
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setColumnCount(5);
    for (int column = 0; column < 5; ++column)
        m_pGrid->setColumnWidth(column, kColumnWidths[column]);
    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pLegs, &QComboBox::activated, this, [this] { FillGrid(); });
    connect(m_pGrid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (row < kHeaderRows)
            SortByColumn(column);
    });
    if (m_trip.GetComparisonAltitudes().empty())
        FillDefaultAltitudes(m_trip.GetComparisonAltitudes());
}

int CCompareAltitudeWnd::GetLegChoice() const
{
    return m_trip.GetSize() == 1 ? 1 : m_pLegs->currentIndex();
}

void CCompareAltitudeWnd::FillGrid()
{
    const int remembered = m_pLegs->currentIndex();
    m_pLegs->clear();
    if (m_trip.GetSize() >= 2) {
        m_pLegs->addItem(QStringLiteral("All Legs"));
        for (int i = 0; i < m_trip.GetSize(); ++i)
            m_pLegs->addItem(QString::fromStdString(static_cast<const CRouteList*>(m_trip.GetAt(i))->GetTitle()));
        m_pLegs->setCurrentIndex(remembered >= 0 && remembered < m_pLegs->count() ? remembered : 0);
    }
    m_pLegs->setVisible(m_trip.GetSize() >= 2);
    m_rows = CompareAltitudes(m_trip, GetLegChoice(), m_pWinds, m_trip.GetComparisonAltitudes());
    ShowRows();
}

void CCompareAltitudeWnd::ShowRows()
{
    m_pGrid->clearSpans();
    m_pGrid->setRowCount(kHeaderRows + static_cast<int>(m_rows.size()));
    const QString headers[kHeaderRows][5] = {{{}, QStringLiteral("Winds"), {}, QStringLiteral("No Winds"), {}},
                                             {QStringLiteral("Altitude"), QStringLiteral("Time"),
                                              QStringLiteral("Fuel"), QStringLiteral("Time"), QStringLiteral("Fuel")}};
    for (int row = 0; row < kHeaderRows; ++row) {
        for (int column = 0; column < 5; ++column) {
            QTableWidgetItem* cell = Cell(headers[row][column], Qt::AlignCenter);
            cell->setBackground(palette().button());
            m_pGrid->setItem(row, column, cell);
        }
    }
    m_pGrid->setSpan(0, 1, 1, 2);
    m_pGrid->setSpan(0, 3, 1, 2);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (size_t k = 0; k < m_rows.size(); ++k) {
        const SAltitudeRow& values = m_rows[k];
        const int row = kHeaderRows + static_cast<int>(k);
        QTableWidgetItem* altitude = Cell(QString::number(values.altitudeFt), right);
        altitude->setBackground(palette().button());
        m_pGrid->setItem(row, 0, altitude);
        const std::string* texts[] = {&values.windTime, &values.windFuel, &values.calmTime, &values.calmFuel};
        for (int column = 1; column <= 4; ++column) {
            QTableWidgetItem* cell = Cell(QString::fromStdString(*texts[column - 1]), right);
            if (values.current)
                cell->setBackground(kCurrentShade);
            m_pGrid->setItem(row, column, cell);
        }
    }
}

void CCompareAltitudeWnd::SortByColumn(int column)
{
    const auto number = [column](const SAltitudeRow& row) {
        const std::string* texts[] = {nullptr, &row.windTime, &row.windFuel, &row.calmTime, &row.calmFuel};
        return column == 0 ? row.altitudeFt : MarkupText::ToDouble(*texts[column]);
    };
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const SAltitudeRow& a, const SAltitudeRow& b) { return number(a) < number(b); });
    ShowRows();
}

void CCompareAltitudeWnd::OnAdd()
{
    if (InsertAltitude(m_trip.GetComparisonAltitudes(), MarkupText::ToInt(m_pAltitude->text().toStdString())))
        FillGrid();
}

int CCompareAltitudeWnd::SelectedAltitude() const
{
    const int row = m_pGrid->currentRow();
    if (row < kHeaderRows || !m_pGrid->item(row, 0) || !m_pGrid->item(row, 0)->isSelected())
        return 0;
    return MarkupText::ToInt(m_pGrid->item(row, 0)->text().toStdString());
}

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
    if (QWidget* host = window(); host != this)
        host->close();
}
