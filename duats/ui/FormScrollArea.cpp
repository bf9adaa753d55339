#include "FormScrollArea.h"

#include <QScrollBar>

#include <algorithm>

namespace {

// Rows still shown when the form is at its smallest.
constexpr int kFewestRows = 4;

} // namespace

CFormScrollArea::CFormScrollArea(QWidget* form, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(form);
}

QSize CFormScrollArea::sizeHint() const
{
    // All of the form, and room for the scroll bar it shows on a low
    // screen; the window that holds it keeps within the screen.
    const QSize whole = widget()->sizeHint();
    return {whole.width() + verticalScrollBar()->sizeHint().width(), whole.height()};
}

QSize CFormScrollArea::minimumSizeHint() const
{
    const QSize least = widget()->minimumSizeHint();
    return {least.width() + verticalScrollBar()->sizeHint().width(),
            std::min(least.height(), kFewestRows * 2 * fontMetrics().height())};
}
