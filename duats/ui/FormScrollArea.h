#pragma once
// A request form that scrolls when the screen is too low for it: it asks
// for all its rows where there is room, for a few where there is not, so
// the dialog's OK and Cancel below it always stay on the screen.

#include <QScrollArea>

class CFormScrollArea : public QScrollArea {
public:
    // form: the rows, taken over.
    explicit CFormScrollArea(QWidget* form, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
