#pragma once
// Keeps a running modal dialog on top of the window system's modal order.
// The first GL or web view shown inside a dialog that is already up makes the
// dialog's native window again, and the new window drops out of that order:
// the windows behind it (the dialog that opened it, the main window) take the
// mouse and keys again while it still runs. Shown once more, it is back on
// top. Watches every window of the application while it lives.

#include <QObject>

class QWidget;

class CModalOrderKeeper : public QObject {
public:
    CModalOrderKeeper();
    ~CModalOrderKeeper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void PutBackOnTop(QWidget* dialog);
};
