#include "WeightBalanceDlg.h"

#include "Aircraft.h"
#include "EnvelopeChart.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "MarkupText.h"
#include "MomentArm.h"
#include "QtText.h"
#include "WeightBalance.h"
#include "WinApp.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>

#include <cmath>

namespace {

constexpr int kMomentColumns = 4;
constexpr const char* kHeaders[kMomentColumns] = {"Moment Arm", "Weight (lbs)", "Arm (inches)", "Moment (lb-in)"};
constexpr int kLoadedColor = 0xC00000;
constexpr int kZeroFuelColor = 0x40C040;

// The key to the two points: a dot of each colour with its meaning.
QPixmap Legend()
{
    CGDImage legend(130, 40);
    legend.FillAll(0xFFFFFF);
    legend.FillCircle(5, 9, 5, kLoadedColor);
    legend.DrawText("Fuel as Loaded", {12, 3}, 0, 10, false, -1);
    legend.FillCircle(5, 26, 5, kZeroFuelColor);
    legend.DrawText("Minimum useful fuel", {12, 20}, 0, 10, false, -1);
    return QPixmap::fromImage(GDImageToQImage(legend, -1));
}

// The weight a cell's text loads. The leading number counts ("170 lb" loads
// 170), with commas between groups of three digits ("1,700"); text that is
// no number, a number that goes on past another comma ("1,7", which would
// load 1), "inf" or "nan", and a weight below zero load nothing.
double TypedWeight(const QString& typed)
{
    static const QRegularExpression grouped(QStringLiteral("^\\s*\\d{1,3}(,\\d{3})+(?!\\d)"));
    static const QRegularExpression cutAtComma(QStringLiteral("^\\s*[-+]?[\\d.]+,"));
    QString text = typed;
    if (const QRegularExpressionMatch match = grouped.match(text); match.hasMatch())
        text.replace(0, match.capturedLength(), match.captured().remove(QLatin1Char(',')));
    else if (cutAtComma.match(text).hasMatch())
        return 0;
    const double weight = MarkupText::ToDouble(text.toStdString());
    return std::isfinite(weight) && weight > 0 ? weight : 0;
}

} // namespace

CWeightBalanceDlg::CWeightBalanceDlg(QWidget* parent)
    : CDialog(kTemplateId, "Weight & Balance", parent)
    , m_pGrid(new QTableWidget(this))
    , m_pChart(new QLabel(this))
    , m_pLimits(new QLabel(this))
{
    SetControlId(m_pGrid, kGridId);
    SetControlId(m_pLimits, kLimitsId);
    m_pLimits->setWordWrap(true);
    m_pLimits->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold"));
    m_pGrid->horizontalHeader()->hide();
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setFixedHeight(kChartSize);
    m_pGrid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pGrid->setWordWrap(false);
    m_pChart->setFixedSize(kChartSize, kChartSize);
    auto* legend = new QLabel(this);
    legend->setPixmap(Legend());
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pGrid, 0, 0, Qt::AlignTop);
    layout->addWidget(m_pChart, 0, 1, Qt::AlignTop);
    layout->addWidget(m_pLimits, 1, 0, Qt::AlignTop);
    layout->addWidget(legend, 1, 1, Qt::AlignRight);
    layout->addWidget(MakeOkCancelRow(), 2, 0, 1, 2);
    connect(m_pGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) { OnEndLabelEdit(cell); });
}

void CWeightBalanceDlg::OnInitDialog()
{
    m_openingWeights = SaveLoadedWeights(m_pAircraft->GetMomentArms());
    BuildGrid();
    Recalculate();
}

void CWeightBalanceDlg::OnOK()
{
    // The loading stays the pilot's to keep, but not without a word.
    if (!m_pLimits->text().isEmpty())
        AfxMessageBox("This loading is outside the aircraft's limits.\n\n" + m_pLimits->text().toStdString(),
                      MB_OK | MB_ICONWARNING);
    CDialog::OnOK();
}

void CWeightBalanceDlg::OnCancel()
{
    RestoreLoadedWeights(m_pAircraft->GetMomentArms(), m_openingWeights);
    CDialog::OnCancel();
}

void CWeightBalanceDlg::SetCell(int row, int column, const QString& text)
{
    QTableWidgetItem* cell = m_pGrid->item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        if (row == 0)
            cell->setTextAlignment(Qt::AlignCenter);
        else if (column > 0)
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pGrid->setItem(row, column, cell);
    }
    cell->setText(text);
}

void CWeightBalanceDlg::BuildGrid()
{
    const QSignalBlocker block(m_pGrid);
    const CMomentArmList& stations = m_pAircraft->GetMomentArms();
    const int count = stations.GetSize();
    m_pGrid->clear();
    m_pGrid->setRowCount(count + 3);
    m_pGrid->setColumnCount(kMomentColumns);
    for (int column = 0; column < kMomentColumns; ++column)
        SetCell(0, column, QString::fromLatin1(kHeaders[column]));
    for (int i = 0; i < count; ++i) {
        SetCell(i + 1, 0, ToQString(stations.GetArm(i)->GetName()));
        SetCell(i + 1, 2, QString::asprintf("%.2f", stations.GetArm(i)->GetInches()));
        SetCell(i + 1, 1, {});
        m_pGrid->item(i + 1, 1)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
    SetCell(count + 1, 0, QStringLiteral("Total"));
    SetCell(count + 2, 0, QStringLiteral("Calculated Inches"));
}

void CWeightBalanceDlg::Recalculate()
{
    const QSignalBlocker block(m_pGrid);
    const CMomentArmList& stations = m_pAircraft->GetMomentArms();
    const int count = stations.GetSize();
    for (int i = 0; i < count; ++i) {
        const CMomentArm* station = stations.GetArm(i);
        SetCell(i + 1, 1, QString::asprintf("%.1f", station->GetLoadedWeight()));
        SetCell(i + 1, 3, QString::asprintf("%.0f", station->GetInches() * station->GetLoadedWeight()));
    }
    const SWeightBalance sums = ComputeWeightBalance(stations);
    SetCell(count + 1, 1, QString::asprintf("%.1f", sums.weightLb));
    SetCell(count + 1, 3, QString::asprintf("%.0f", sums.momentLbIn));
    SetCell(count + 2, 2, QString::asprintf("%.2f", sums.CenterOfGravityIn()));
    QStringList limits;
    for (const std::string& line : DescribeLoadingOutOfLimits(m_pAircraft->GetEnvelope(), sums))
        limits << ToQString(line);
    m_pLimits->setText(limits.join(QLatin1Char('\n')));
    // The dialog grows to the lines the limits take: a word-wrapped text
    // does not raise a window's least height, and squeezed in it would lie
    // over the grid's last rows.
    if (layout()) {
        layout()->activate();
        const int needed = layout()->totalHeightForWidth(width());
        if (needed > height())
            resize(width(), needed);
    }
    // Every heading, station and figure on one line, whole, and the grid as
    // wide as its columns (a typed weight can widen them while it is open).
    m_pGrid->resizeColumnsToContents();
    m_pGrid->setFixedWidth(m_pGrid->sizeHint().width());
    m_pChart->setPixmap(EnvelopeChart(m_pAircraft->GetEnvelope(), kChartSize, kChartSize,
                                      {sums.weightLb, sums.CenterOfGravityIn()},
                                      {sums.zeroFuelWeightLb, sums.ZeroFuelCenterOfGravityIn()}));
}

void CWeightBalanceDlg::OnEndLabelEdit(QTableWidgetItem* cell)
{
    const int station = cell->row() - 1;
    if (cell->column() != 1 || station < 0 || station >= m_pAircraft->GetMomentArms().GetSize())
        return;
    // "inf" or "nan" would turn every total and the centre of gravity into
    // words; a weight below zero or one cut at a comma would take load off
    // the totals the pilot judges.
    m_pAircraft->GetMomentArms().GetArm(station)->SetLoadedWeight(TypedWeight(cell->text()));
    Recalculate();
}
