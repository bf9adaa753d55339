#pragma once
// The modal windows in the order they were shown; the last one still shown
// is the one that takes the mouse and keys. Qt's own answer,
// QApplication::activeModalWidget(), loses a dialog whose native window is
// remade while it runs (its first GL or web view), although the windows
// behind it stay blocked: the walk would then click where no pilot can.

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

class CChaosModalStack : public QObject {
public:
    // Watches every window of the application from now on.
    CChaosModalStack();

    // The modal window on top, or null.
    QWidget* Top();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWidget>> m_shown;
};
