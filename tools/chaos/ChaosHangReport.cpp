/*
 * Tells what a stuck program still holds, from two sides. The window report walks Qt's own lists,
 * so it needs the main thread free to run it, while the stack report leaves the work to a separate
 * gdb process and does not touch Qt. Once its event filter is installed, window shows go to the
 * action log as they happen; both reports go to standard error.
 */
#include "ChaosHangReport.h"

#include "ChaosLog.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const char* TypeName(Qt::WindowType type)
{
    // Callers pass a type already stripped of the hint flags, so plain comparison is enough.
    switch (type) {
    case Qt::Window: return "window";
    case Qt::Dialog: return "dialog";
    case Qt::Sheet: return "sheet";
    case Qt::Drawer: return "drawer";
    case Qt::Popup: return "popup";
    case Qt::Tool: return "tool";
    case Qt::ToolTip: return "tooltip";
    case Qt::SplashScreen: return "splash";
    case Qt::Desktop: return "desktop";
    case Qt::SubWindow: return "subwindow";
    case Qt::ForeignWindow: return "foreign";
    case Qt::CoverWindow: return "cover";
    default: return "widget";
    }
}

// An unnamed object gets a dash, as in "QDialog#-", and a null pointer reads "(none)", so callers
// need no check of their own.
QString Name(const QObject* object)
{
    if (!object)
        return QStringLiteral("(none)");
    return QStringLiteral("%1#%2").arg(QString::fromLatin1(object->metaObject()->className()),
                                       object->objectName().isEmpty() ? QStringLiteral("-") : object->objectName());
}

// The widget a window of the window system shows, if any.
const QWidget* WidgetOf(const QWindow* window)
{
    // The window must not be null: a widget without a native window yet has a null handle and
    // would match it.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

// Hears the show of every window of the window system, the widgets' own
// and any other.
class CShownWindowLog : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application and sees the events of widgets too; taking only
        // QWindow objects makes the cast valid and logs a widget's show once.
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            const auto* window = static_cast<const QWindow*>(watched);
            ChaosLogLine(QStringLiteral("shown while closing: %1 '%2' of %3")
                             .arg(Name(window), window->title().left(40), Name(WidgetOf(window)))
                             .toStdString());
        }
        // False lets the event go on to its receiver.
        return false;
    }
};

} // namespace

void LogWindowsShown()
{
    // The application owns the filter. A second call would install another one and log every show
    // twice.
    qApp->installEventFilter(new CShownWindowLog(qApp));
}

void ReportWindows()
{
    std::fprintf(stderr, "chaos: quit on the last window closed: %s\n",
                 QGuiApplication::quitOnLastWindowClosed() ? "yes" : "no");
    std::fprintf(stderr, "chaos: top-level windows of the window system:\n");
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        const QWidget* widget = WidgetOf(window);
        std::fprintf(stderr, "    %s '%s' %s%s, %s, transient parent %s, widget %s%s%s\n",
                     qPrintable(Name(window)), qPrintable(window->title().left(40)), TypeName(window->type()),
                     window->handle() ? "" : " (no native window)", window->isVisible() ? "visible" : "hidden",
                     qPrintable(Name(window->transientParent())), qPrintable(Name(widget)),
                     widget && widget->isVisible() ? " (shown)" : "",
                     widget && !widget->testAttribute(Qt::WA_QuitOnClose) ? " (not quitting on close)" : "");
    }
    // Asked from the widgets' side as well, since a widget without a native window cannot appear
    // in the list above.
    std::fprintf(stderr, "chaos: top-level widgets shown:\n");
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            std::fprintf(stderr, "    %s '%s' %s, parent %s%s\n", qPrintable(Name(widget)),
                         qPrintable(widget->windowTitle().left(40)), TypeName(widget->windowType()),
                         qPrintable(Name(widget->parentWidget())), widget->windowHandle() ? "" : " (no window)");
    std::fflush(stderr);
}

void ReportThreadStacks()
{
    const std::string pid = std::to_string(getpid());
    // gdb stops the whole process while it reads, this thread too; the
    // bound keeps a gdb that cannot attach from holding the report.
    const char* const argv[] = {"timeout", "120", "gdb", "-p", pid.c_str(), "-batch", "-nx",
                                "-ex", "set pagination off", "-ex", "thread apply all bt", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // gdb prints the stacks on standard output; only the child's descriptor is redirected.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    std::fprintf(stderr, "chaos: every thread's stack (gdb):\n");
    std::fflush(stderr);
    pid_t child = 0;
    if (posix_spawnp(&child, "timeout", &actions, nullptr, const_cast<char* const*>(argv), environ) == 0) {
        int status = 0;
        // Waits until gdb is done, since the watchdog ends the process right after this returns; a
        // signal that interrupts the wait only restarts it.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    } else {
        std::fprintf(stderr, "chaos: gdb could not be started\n");
    }
    posix_spawn_file_actions_destroy(&actions);
}
