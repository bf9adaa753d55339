#include "ChaosDriver.h"

#include "ChaosHangReport.h"
#include "ChaosLog.h"
#include "ChaosWatchdog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDrag>
#include <QKeyEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Longer than gdb may take to read the stacks of a hung program.
constexpr int kReportLimitMs = 300000;

// The menu entry that ends the program: the walk's end closes the window
// instead, so that the walk keeps its time.
constexpr unsigned kExitCommand = 57665;

// Text a pilot might type by mistake, and text nobody would.
const char* const kOddTexts[] = {
    "",         "KSEA",      "KPAE",           "SEA PAE BLI", "0",         "-1",         "99999999999",
    "4500",     "1e308",     "nan",            "inf",         "12:34",     "25:61",      "N47 27.0 W122 18.5",
    "../..",    "..\\..\\x", "/etc/passwd",    "a\\b/c",      "ÅÖÜ ñ ß",   "\t",         "  spaced  ",
    "%s%n%d",   "\"'<&>",    "#BYE\\Y",        "-0",          "0x1F",      "3.14159265", "1,5",
    "KSEA KBLI 5500",        "fly from Seattle to Bellingham at 5500",       "WA93",      "V4",
};

// Keys a pilot presses; no key that ends the program.
const Qt::Key kKeys[] = {
    Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
    Qt::Key_Home,   Qt::Key_End,   Qt::Key_Plus,   Qt::Key_Minus, Qt::Key_Return, Qt::Key_Escape,
    Qt::Key_Tab,    Qt::Key_Space, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_F1,
    Qt::Key_F2,     Qt::Key_F3,    Qt::Key_F4,     Qt::Key_F5,    Qt::Key_F6,     Qt::Key_F7,
    Qt::Key_F8,     Qt::Key_F9,    Qt::Key_F10,    Qt::Key_F11,   Qt::Key_F12,    Qt::Key_0,
    Qt::Key_1,      Qt::Key_5,     Qt::Key_9,      Qt::Key_A,     Qt::Key_D,      Qt::Key_N,
    Qt::Key_Z,      Qt::Key_Period,
};

// Buttons whose press while work runs is what breaks windows: they come up
// more often.
const QRegularExpression kStopWords(QStringLiteral("remove|empty|delete|cancel|close|stop|disconnect|abort|clear"),
                                    QRegularExpression::CaseInsensitiveOption);

// Buttons that end the program: rare, so that the walk has time for the rest.
const QRegularExpression kQuitWords(QStringLiteral("^&?(quit|exit)\\b"), QRegularExpression::CaseInsensitiveOption);

bool IsFileChooser(QWidget* window)
{
    if (qobject_cast<QFileDialog*>(window))
        return true;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (qobject_cast<QFileSystemModel*>(view->model()))
            return true;
    return false;
}

// The mouse as the window system delivers it, to one widget. The widget may
// go away under any event (a Close button); the rest are then not sent.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton, bool twice = false)
{
    QPointer<QWidget> guard(widget);
    SendMouse(widget, QEvent::MouseButtonPress, button, button, at);
    if (guard)
        SendMouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, at);
    if (twice && guard)
        SendMouse(widget, QEvent::MouseButtonDblClick, button, button, at);
    if (twice && guard)
        SendMouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, at);
}

// A key press and release, with the shortcut check the window system makes.
void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QPointer<QWidget> guard(widget);
    QTest::keyPress(widget, key, modifiers);
    if (guard)
        QTest::keyRelease(widget, key, modifiers);
}

// Selects what the edit box holds and types text over it. A long text
// arrives as a pilot's paste does, in one piece: typed key by key it would
// keep the event loop busy for seconds on its own.
void ReplaceText(QWidget* edit, const QString& text)
{
    QPointer<QWidget> guard(edit);
    edit->setFocus();
    Key(edit, Qt::Key_A, Qt::ControlModifier);
    if (guard)
        Key(edit, Qt::Key_Delete);
    if (guard && text.size() > 60) {
        QGuiApplication::clipboard()->setText(text);
        Key(edit, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (const QChar character : text) {
        if (!guard)
            return;
        // Any character, as a keyboard of any layout sends it.
        const int key = character.isLetterOrNumber() && character.unicode() < 128 ? int(character.toUpper().unicode())
                                                                                   : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(edit, &press);
        if (!guard)
            return;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(edit, &release);
    }
}

QPoint RandomPoint(const QRect& rect, const std::function<int(int)>& random)
{
    return QPoint(rect.left() + random(std::max(1, rect.width())), rect.top() + random(std::max(1, rect.height())));
}

} // namespace

bool CChaosDriver::SettingsFromEnvironment(SSettings& settings)
{
    const char* seed = std::getenv("QZ_CHAOS_SEED");
    if (!seed || !*seed)
        return false;
    settings.seed = std::strtoull(seed, nullptr, 10);
    if (const char* seconds = std::getenv("QZ_CHAOS_SECONDS"))
        settings.seconds = std::strtod(seconds, nullptr);
    if (const char* step = std::getenv("QZ_CHAOS_STEP_MS"))
        settings.stepMs = std::max(10, std::atoi(step));
    if (const char* folder = std::getenv("QZ_CHAOS_RUN_FOLDER"))
        settings.runFolder = QString::fromLocal8Bit(folder);
    if (const char* routes = std::getenv("QZ_CHAOS_ROUTES"))
        settings.routes = QString::fromLocal8Bit(routes).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return true;
}

CChaosDriver::CChaosDriver(SSettings settings)
    : QObject(QCoreApplication::instance()), m_settings(std::move(settings)), m_random(m_settings.seed)
{
}

void CChaosDriver::Start()
{
    m_start = std::chrono::steady_clock::now();
    Log(QStringLiteral("walk starts: seed %1, %2 s").arg(m_settings.seed).arg(m_settings.seconds));
    QTimer::singleShot(m_settings.stepMs, this, [this] { Step(); });
}

int CChaosDriver::Random(int below)
{
    if (below <= 1)
        return 0;
    return static_cast<int>(m_random() % static_cast<std::uint64_t>(below));
}

void CChaosDriver::Log(const QString& action)
{
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    ChaosLogLine(QStringLiteral("%1 %2 %3")
                     .arg(m_steps, 6)
                     .arg(elapsed, 7, 'f', 1)
                     .arg(action)
                     .toStdString());
}

QString CChaosDriver::Describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (!widget->windowTitle().isEmpty() && widget->isWindow())
        text = widget->windowTitle();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString name = widget->objectName();
    return QStringLiteral("%1#%2 '%3' in %4 '%5'")
        .arg(QString::fromLatin1(widget->metaObject()->className()), name.isEmpty() ? QStringLiteral("-") : name,
             text.left(40), QString::fromLatin1(widget->window()->metaObject()->className()),
             widget->window()->windowTitle().left(40));
}

void CChaosDriver::Step()
{
    if (m_finishing) {
        Finish();
        return;
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    if (elapsed >= m_settings.seconds) {
        m_finishing = true;
        m_finishStart = std::chrono::steady_clock::now();
        Log(QStringLiteral("walk time is up: closing the program"));
        LogWindowsShown();
        Finish();
        return;
    }
    // The next step is set before this one acts: an action that opens a
    // modal window returns only when it closes, and the walk goes on in it.
    const int pause = m_settings.stepMs / 2 + Random(m_settings.stepMs + 1);
    QTimer::singleShot(pause, this, [this] { Step(); });
    ++m_steps;
    Act();
}

QWidget* CChaosDriver::PickWindow()
{
    if (QWidget* modal = m_modals.Top())
        return modal;
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QMenu*>(window) && !window->inherits("QComboBoxPrivateContainer") &&
            !window->inherits("QTipLabel"))
            windows.push_back(window);
    if (windows.empty())
        return nullptr;
    // The main window half the time: most of a pilot's time is spent there.
    if (Chance(50))
        for (QWidget* window : windows)
            if (qobject_cast<QMainWindow*>(window))
                return window;
    return windows[Random(static_cast<int>(windows.size()))];
}

void CChaosDriver::Act()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        ActOnPopup(popup);
        return;
    }
    QWidget* window = PickWindow();
    if (!window) {
        Log(QStringLiteral("no window shown"));
        return;
    }
    if (IsFileChooser(window)) {
        ActOnChooser(window);
        return;
    }
    const bool modal = m_modals.Top() == window;
    // The menus are out of reach while a modal window is up.
    if (!modal && qobject_cast<QMainWindow*>(window) && Chance(30) && ActOnMenu())
        return;
    // Now and then the window on top is closed the way a pilot leaves it.
    if (Chance(modal ? 6 : 2)) {
        if (Chance(50)) {
            Log(QStringLiteral("Escape on ") + Describe(window));
            Key(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        } else if (!qobject_cast<QMainWindow*>(window)) {
            Log(QStringLiteral("close ") + Describe(window));
            window->close();
        }
        return;
    }
    ActOnWindow(window);
}

void CChaosDriver::ActOnPopup(QWidget* popup)
{
    QPointer<QWidget> guard(popup);
    QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
    if (Chance(25)) {
        Log(QStringLiteral("Escape on popup ") + Describe(popup));
        Key(target, Qt::Key_Escape);
        return;
    }
    const int downs = 1 + Random(6);
    Log(QStringLiteral("popup %1: Down x%2, Return").arg(Describe(popup)).arg(downs));
    for (int i = 0; i < downs && guard; ++i)
        Key(target, Qt::Key_Down);
    if (guard)
        Key(target, Qt::Key_Return);
}

void CChaosDriver::ActOnChooser(QWidget* dialog)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    const QString run = m_settings.runFolder.isEmpty() ? QDir::tempPath() : m_settings.runFolder;
    if (!files) {
        // A folder picker: its edit box, when it has one, takes a folder of
        // the run, typed as a pilot would, then OK when the picker offers it;
        // else it is left.
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        QPushButton* ok = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text().remove(QLatin1Char('&')).compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0)
                ok = button;
        QPointer<QWidget> guard(dialog);
        if (edit && edit->isVisible() && ok && Chance(60)) {
            const QString folder = run + QStringLiteral("/chosen-%1").arg(Random(3));
            QDir().mkpath(folder);
            Log(QStringLiteral("folder picker: ") + folder);
            ReplaceText(edit, folder);
            if (guard && ok->isEnabled()) {
                Click(ok, ok->rect().center());
                return;
            }
        }
        if (auto* chooser = qobject_cast<QDialog*>(guard.data())) {
            Log(QStringLiteral("folder picker: cancel"));
            chooser->reject();
        }
        return;
    }
    if (Chance(30)) {
        Log(QStringLiteral("file dialog '%1': cancel").arg(files->windowTitle()));
        files->reject();
        return;
    }
    QString file;
    if (files->acceptMode() == QFileDialog::AcceptOpen) {
        // A route of the run, or whatever the dialog lists in its folder.
        QStringList choices = m_settings.routes;
        const QDir shown = files->directory();
        for (const QString& name : shown.entryList(QDir::Files))
            choices << shown.filePath(name);
        if (choices.isEmpty()) {
            files->reject();
            return;
        }
        file = choices[Random(static_cast<int>(choices.size()))];
    } else {
        // Saved under a name of the run folder, now and then an odd one,
        // with the ending the dialog asks for (so that the file check reads
        // each file as what it is), or none.
        static const char* const names[] = {"saved", "route two", "..", "a.b", " ", "saved"};
        QString ending;
        const QRegularExpressionMatch pattern =
            QRegularExpression(QStringLiteral("\\*(\\.[A-Za-z0-9]+)")).match(files->selectedNameFilter());
        if (pattern.hasMatch() && Chance(85))
            ending = pattern.captured(1);
        file = run + QLatin1Char('/') + QString::fromLatin1(names[Random(std::size(names))]) + ending;
    }
    Log(QStringLiteral("file dialog '%1': ").arg(files->windowTitle()) + file);
    files->selectFile(file);
    static_cast<QDialog*>(files)->accept();   // public in QDialog, protected in QFileDialog
}

bool CChaosDriver::ActOnMenu()
{
    auto* frame = qobject_cast<QMainWindow*>(QApplication::activeWindow());
    if (!frame)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && qobject_cast<QMainWindow*>(window))
                frame = static_cast<QMainWindow*>(window);
    if (!frame || !frame->menuBar())
        return false;
    // Every entry the menus would offer now, after each menu's update.
    std::vector<QPointer<QAction>> entries;
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        Q_EMIT menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                collect(action->menu());
                continue;
            }
            if (action->isSeparator() || !action->isVisible() || !action->isEnabled() ||
                action->data().toUInt() == kExitCommand)
                continue;
            entries.emplace_back(action);
        }
    };
    for (QAction* top : frame->menuBar()->actions())
        if (top->menu() && top->isVisible())
            collect(top->menu());
    if (entries.empty())
        return false;
    QPointer<QAction> entry = entries[Random(static_cast<int>(entries.size()))];
    if (!entry)
        return false;
    Log(QStringLiteral("menu '%1' (%2)").arg(entry->text().section(QLatin1Char('\t'), 0, 0)).arg(entry->data().toUInt()));
    entry->trigger();
    return true;
}

void CChaosDriver::ActOnWindow(QWidget* window)
{
    // The controls of this window a pilot can reach: shown, enabled, not
    // part of another control (the edit box inside a spin box).
    std::vector<QWidget*> controls;
    std::vector<int> weights;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || !child->isEnabled() || child->window() != window)
            continue;
        QWidget* parent = child->parentWidget();
        if (parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)))
            continue;
        if (qobject_cast<QScrollBar*>(child) && !Chance(20))
            continue;
        int weight = 0;
        if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            const QString words = button->text() + QLatin1Char(' ') + button->objectName();
            weight = kQuitWords.match(words).hasMatch() ? 1 : kStopWords.match(words).hasMatch() ? 6 : 3;
        }
        else if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
                 qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QAbstractSlider*>(child) ||
                 qobject_cast<QTabBar*>(child) || qobject_cast<QAbstractItemView*>(child))
            weight = 3;
        else if (auto* text = qobject_cast<QTextEdit*>(child))
            weight = text->isReadOnly() ? 1 : 2;
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(child))
            weight = plain->isReadOnly() ? 1 : 2;
        else if (child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
                 !child->inherits("QLabel") && !child->inherits("QFrame") && !child->inherits("QSplitterHandle") &&
                 !child->inherits("QSizeGrip") && !child->inherits("QToolBarExtension"))
            // A surface of the program's own: a map, an instrument, a pane
            // drawn by hand.
            weight = 3;
        if (weight > 0) {
            controls.push_back(child);
            weights.push_back(weight);
        }
    }
    if (controls.empty() || Chance(8)) {
        PressKey(window->focusWidget() ? window->focusWidget() : window);
        return;
    }
    int total = 0;
    for (int weight : weights)
        total += weight;
    int pick = Random(total);
    size_t index = 0;
    while (pick >= weights[index])
        pick -= weights[index++];
    ActOnControl(controls[index]);
}

void CChaosDriver::ActOnControl(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        Log(QStringLiteral("click ") + Describe(button));
        Click(button, button->rect().center());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable() && Chance(40)) {
            TypeOddText(combo);
            return;
        }
        const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[Random(4)];
        Log(QStringLiteral("combo %1: key %2").arg(Describe(combo)).arg(key, 0, 16));
        combo->setFocus();
        Key(combo, key);
    } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
               qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
        if (Chance(80))
            TypeOddText(control);
        else
            PressKey(control);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        const Qt::Key keys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Up};
        const Qt::Key key = keys[Random(5)];
        Log(QStringLiteral("slider %1: key %2").arg(Describe(slider)).arg(key, 0, 16));
        Key(slider, key);
    } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
        if (tabs->count() == 0)
            return;
        const int tab = Random(tabs->count());
        Log(QStringLiteral("tab %1 '%2' of %3").arg(tab).arg(tabs->tabText(tab), Describe(tabs)));
        Click(tabs, tabs->tabRect(tab).center());
    } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        ActOnItemView(view);
    } else {
        ActOnSurface(control);
    }
}

void CChaosDriver::ActOnItemView(QAbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    if (!model || model->rowCount() == 0 || Chance(15)) {
        PressKey(view);
        return;
    }
    const QModelIndex index = model->index(Random(model->rowCount()), Random(std::max(1, model->columnCount())));
    const QRect rect = view->visualRect(index);
    if (!rect.isValid() || !view->viewport()->rect().intersects(rect)) {
        Log(QStringLiteral("list %1: row %2 out of sight, key").arg(Describe(view)).arg(index.row()));
        view->setCurrentIndex(index);
        PressKey(view);
        return;
    }
    const int how = Random(10);
    const QPoint at = rect.center();
    if (how < 6) {
        Log(QStringLiteral("list %1: click row %2 col %3").arg(Describe(view)).arg(index.row()).arg(index.column()));
        Click(view->viewport(), at);
    } else if (how < 8) {
        Log(QStringLiteral("list %1: double-click row %2 col %3").arg(Describe(view)).arg(index.row()).arg(index.column()));
        Click(view->viewport(), at, Qt::LeftButton, true);
    } else {
        Log(QStringLiteral("list %1: context menu at row %2").arg(Describe(view)).arg(index.row()));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
    }
}

void CChaosDriver::ActOnSurface(QWidget* surface)
{
    QPointer<QWidget> guard(surface);
    const auto random = [this](int below) { return Random(below); };
    const QPoint at = RandomPoint(surface->rect(), random);
    const int how = Random(10);
    if (how < 4) {
        Log(QStringLiteral("click (%1,%2) on %3").arg(at.x()).arg(at.y()).arg(Describe(surface)));
        Click(surface, at, Qt::LeftButton, Chance(15));
    } else if (how < 6) {
        // A drag of the map, in steps as a hand moves.
        const QPoint to = RandomPoint(surface->rect(), random);
        Log(QStringLiteral("drag (%1,%2)-(%3,%4) on %5").arg(at.x()).arg(at.y()).arg(to.x()).arg(to.y()).arg(Describe(surface)));
        SendMouse(surface, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
        for (int i = 1; i <= 5 && guard; ++i) {
            // A move over selected text starts a drag-and-drop, whose loop
            // waits for a release of the real mouse, which never comes, and
            // eats every key and click of the walk meanwhile: each one is let
            // go as soon as its loop turns.
            QTimer::singleShot(0, this, [] { QDrag::cancel(); });
            SendMouse(surface, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at + (to - at) * i / 5);
        }
        if (guard)
            SendMouse(surface, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
    } else if (how < 8) {
        const int notches = (Random(2) ? 1 : -1) * (1 + Random(3));
        Log(QStringLiteral("wheel %1 at (%2,%3) on %4").arg(notches).arg(at.x()).arg(at.y()).arg(Describe(surface)));
        QWheelEvent wheel(QPointF(at), QPointF(surface->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &wheel);
    } else if (how < 9) {
        Log(QStringLiteral("context menu at (%1,%2) on %3").arg(at.x()).arg(at.y()).arg(Describe(surface)));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
        QApplication::sendEvent(surface, &event);
    } else {
        PressKey(surface);
    }
}

void CChaosDriver::PressKey(QWidget* target)
{
    const Qt::Key key = kKeys[Random(std::size(kKeys))];
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (Chance(10))
        modifiers = Qt::ControlModifier;
    else if (Chance(8))
        modifiers = Qt::ShiftModifier;
    // Control with a letter could be the program's own shortcut for its end.
    if (modifiers == Qt::ControlModifier && (key == Qt::Key_F4 || key == Qt::Key_A || key == Qt::Key_Z))
        modifiers = Qt::NoModifier;
    Log(QStringLiteral("key %1 mod %2 to %3").arg(QKeySequence(key).toString()).arg(int(modifiers), 0, 16).arg(Describe(target)));
    Key(target, key, modifiers);
}

void CChaosDriver::TypeOddText(QWidget* edit)
{
    QString text;
    if (Chance(10))
        text = QString(300 + Random(5000), QLatin1Char("X9 ."[Random(4)]));
    else
        text = QString::fromUtf8(kOddTexts[Random(std::size(kOddTexts))]);
    Log(QStringLiteral("type '%1' (%2 chars) into %3").arg(text.left(40)).arg(text.size()).arg(Describe(edit)));
    QPointer<QWidget> guard(edit);
    ReplaceText(edit, text);
    if (guard && Chance(40))
        Key(edit, Chance(70) ? Qt::Key_Return : Qt::Key_Tab);
}

void CChaosDriver::AnswerToQuit(QWidget* modal)
{
    // A question on the way out is answered No and Yes by turns: either may
    // be the one that stays (No to "leave In Flight?"; Yes to "save changes?"
    // opens a Save As the walk leaves), and the next time round the other
    // answer lets the program go on closing.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        using Roles = std::array<QMessageBox::ButtonRole, 2>;
        const Roles no{QMessageBox::NoRole, QMessageBox::DestructiveRole};
        const Roles yes{QMessageBox::YesRole, QMessageBox::AcceptRole};
        const bool noFirst = m_questionsOnTheWayOut++ % 2 == 0;
        for (const Roles& roles : {noFirst ? no : yes, noFirst ? yes : no}) {
            for (const QMessageBox::ButtonRole wanted : roles) {
                for (QAbstractButton* button : box->buttons()) {
                    if (box->buttonRole(button) == wanted) {
                        Log(QStringLiteral("closing: answer ") + Describe(button));
                        button->click();
                        return;
                    }
                }
            }
        }
    }
    Log(QStringLiteral("closing: leave ") + Describe(modal));
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

void CChaosDriver::Finish()
{
    // Until the program ends: answer what is open, then close its windows.
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_finishStart).count();
    if (waited > 60) {
        Log(QStringLiteral("hang: the program did not end within 60 s of its windows being closed; what is left "
                           "follows on standard error"));
        std::fprintf(stderr, "chaos: hang: the program did not end within 60 s of its windows being closed\n");
        // gdb holds the whole process for a while: the watchdog is not to
        // take that for a hang and end it before the windows are told, last
        // as the run prints the tail of standard error.
        CChaosWatchdog::SetLimit(kReportLimitMs);
        ReportThreadStacks();
        ReportWindows();
        std::fflush(stderr);
        _exit(CChaosWatchdog::kHangExitCode);
    }
    QTimer::singleShot(250, this, [this] { Finish(); });
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    if (QWidget* modal = m_modals.Top()) {
        AnswerToQuit(modal);
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window)) {
            Log(QStringLiteral("closing the main window"));
            window->close();
            return;
        }
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
}
