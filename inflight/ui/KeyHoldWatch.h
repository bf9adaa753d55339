#pragma once
// Watches the window of a touch key while the key is held, for what makes
// its release go elsewhere or mean nothing: a modal question opening over
// the window takes the release, and a window that is no longer the active
// one is not being touched. Either lets the key go, without its command, as
// a push button that loses its focus does.

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class CKeyHoldWatch : public QObject {
public:
    // letGo ends the hold of the key host without a command.
    CKeyHoldWatch(QWidget* host, std::function<void()> letGo);

    // A key of the host was pressed.
    void Start();
    // The hold ended: released, let go, or the host hidden.
    void Stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_host;
    std::function<void()> m_letGo;
    QPointer<QWidget> m_window;   // watched while a key is held
};
