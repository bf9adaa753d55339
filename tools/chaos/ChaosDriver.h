#pragma once
// The chaos walk: a seeded random walk over whatever windows the running
// program shows, as a restless pilot would use them. Each step picks one
// thing a user can do (a menu command, a control of the window on top, a
// key, a drag or a turn of the wheel on a map, a context menu) and does it
// through the same events the window system would deliver. Every step is
// written to the action log before it is done, so that the log's tail names
// the step a crash or hang happened in.
//
// The walk never reaches outside its run folder: file and folder choosers
// are answered with names inside it, never walked control by control.

#include "ChaosModalStack.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <random>

class QAbstractItemView;
class QWidget;

class CChaosDriver : public QObject {
public:
    struct SSettings {
        std::uint64_t seed = 1;
        double seconds = 60;          // walk time of this run of the program
        int stepMs = 120;             // mean pause between steps
        QString runFolder;            // the only folder choosers may name
        QStringList routes;           // route files "open another route" picks from
    };

    // Reads the settings from QZ_CHAOS_* variables; false when the walk is
    // not asked for.
    static bool SettingsFromEnvironment(SSettings& settings);

    explicit CChaosDriver(SSettings settings);

    // The first step, once the event loop turns.
    void Start();

private:
    void Step();
    void Act();
    void Finish();

    // One kind of step each.
    void ActOnPopup(QWidget* popup);
    void ActOnChooser(QWidget* dialog);
    bool ActOnMenu();
    void ActOnWindow(QWidget* window);
    void ActOnControl(QWidget* control);
    void ActOnItemView(QAbstractItemView* view);
    void ActOnSurface(QWidget* surface);
    void PressKey(QWidget* target);
    void TypeOddText(QWidget* edit);
    void AnswerToQuit(QWidget* modal);

    // The windows a pilot could reach now: the modal one on top, else every
    // shown top-level window.
    QWidget* PickWindow();
    int Random(int below);
    bool Chance(int percent) { return Random(100) < percent; }
    void Log(const QString& action);
    static QString Describe(const QWidget* widget);

    SSettings m_settings;
    CChaosModalStack m_modals;
    std::mt19937_64 m_random;
    std::chrono::steady_clock::time_point m_start;
    std::uint64_t m_steps = 0;
    bool m_finishing = false;
    std::chrono::steady_clock::time_point m_finishStart;
    int m_questionsOnTheWayOut = 0;
};
