/*
 * Runs the program around Qt's event loop and brings messages from other threads to handlers on
 * the main thread. Post wraps a message in an event for the dispatcher object, whose event method
 * calls Dispatch to look up the handler by id. The payload belongs to the event until a handler is
 * found, and to the handler afterwards. The object also relays notifications, forwards profile
 * access, and holds the replaceable dialogs that AfxMessageBox and the windows use.
 */
#include "WinApp.h"

#include "PrintSetup.h"
#include "QtFileDialog.h"
#include "QtMessageBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

// One posted message. The event owns the payload until a handler takes it,
// so a message that is never handled (no handler, or the application ends
// first and Qt deletes the event) still frees it.
class CThreadMessageEvent : public QEvent {
public:
    CThreadMessageEvent(UINT message, WPARAM wParam, LPARAM lParam, IApplication::PayloadDeleter deleter)
        : QEvent(Kind()), m_message(message), m_wParam(wParam), m_lParam(lParam), m_deleter(deleter)
    {
    }
    ~CThreadMessageEvent() override
    {
        // A null deleter means there is no payload, or that a handler has taken it.
        if (m_deleter)
            m_deleter(m_wParam);
    }

    static QEvent::Type Kind()
    {
        // Registered once, on first use. Initialisation of a local static is thread-safe, which
        // matters because workers may post the first message.
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }

    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
    IApplication::PayloadDeleter m_deleter;
};

} // namespace

// Receives the posted messages on the main thread. Qt keeps events posted to
// one object in posting order, so each worker's messages arrive in its order.
class CThreadMessageDispatcher : public QObject {
public:
    explicit CThreadMessageDispatcher(CWinApp& app) : m_app(app) {}

    bool event(QEvent* event) override
    {
        if (event->type() != CThreadMessageEvent::Kind())
            return QObject::event(event);
        auto* message = static_cast<CThreadMessageEvent*>(event);
        const IApplication::PayloadDeleter deleter = message->m_deleter;
        // Cleared before the call, so that the payload is not freed a second time when Qt deletes
        // the event. If no handler ran, the deleter is put back and the event's destructor frees
        // the payload.
        message->m_deleter = nullptr;   // the handler's from here on
        if (!m_app.Dispatch(message->m_message, message->m_wParam, message->m_lParam))
            message->m_deleter = deleter;
        return true;
    }

private:
    CWinApp& m_app;
};

CWinApp::CWinApp()
    : m_dispatcher(std::make_unique<CThreadMessageDispatcher>(*this)),
      m_messageBox(std::make_unique<CQtMessageBox>()),
      m_fileDialog(std::make_unique<CQtFileDialog>()), m_printSetup(std::make_unique<CPrintSetup>())
{
    // Done last, when the members the application hands out already exist.
    AfxSetApp(this);
}

CWinApp::~CWinApp()
{
    // Another application object may have registered itself since; that one is left in place.
    if (AfxGetApp() == this)
        AfxSetApp(nullptr);
}

CWinApp* CWinApp::GetApp()
{
    // Null also when the registered application is some other IApplication.
    return dynamic_cast<CWinApp*>(AfxGetApp());
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::ExitInstance()
{
    return 0;
}

int CWinApp::Run()
{
    if (InitInstance() && QCoreApplication::instance()) {
        // The flag covers exactly the time exec is turning, which is what EndRun checks before
        // asking Qt to exit.
        m_bRunning = true;
        QCoreApplication::exec();
        m_bRunning = false;
    }
    return ExitInstance();
}

void CWinApp::EndRun()
{
    if (m_bRunning)
        QCoreApplication::exit(0);
}

void CWinApp::SetThreadMessageHandler(UINT message, ThreadMessageHandler handler)
{
    if (handler)
        m_handlers[message] = std::move(handler);
    else
        m_handlers.erase(message);
}

bool CWinApp::Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter)
{
    // Without an application object of Qt's the message would never be seen.
    if (!QCoreApplication::instance())
        return false;
    // Qt allows posting from any thread and deletes the event after delivery. The dispatcher's
    // thread, not the caller's, runs the handler.
    QCoreApplication::postEvent(m_dispatcher.get(), new CThreadMessageEvent(message, wParam, lParam, deleter));
    return true;
}

bool CWinApp::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = m_handlers.find(message);
    if (found == m_handlers.end())
        return false;
    const ThreadMessageHandler handler = found->second;   // a handler may replace itself
    handler(wParam, lParam);
    return true;
}

int CWinApp::Notify(int code, void* data)
{
    // Each receiver is called whatever the one before answered, and the last one present decides
    // the result. The view and frame pointers are read only when their turn comes, so a receiver
    // unregistered by an earlier one is skipped.
    int result = OnAppNotify(code, data);
    if (m_pNotifyView)
        result = m_pNotifyView->OnAppNotify(code, data);
    if (m_pNotifyFrame)
        result = m_pNotifyFrame->OnAppNotify(code, data);
    return result;
}

void CWinApp::SetNotifyReceiver(CAppNotifyReceiver* view)
{
    m_pNotifyView = view;
}

void CWinApp::SetFrameNotifyReceiver(CAppNotifyReceiver* frame)
{
    m_pNotifyFrame = frame;
}

void CWinApp::SetAppName(const std::string& name)
{
    m_appName = name;
}

void CWinApp::SetRegistryKey(const std::string& key)
{
    // Setting a key again destroys the former profile, so pointers obtained from GetProfile before
    // that are no longer valid.
    m_profile = std::make_unique<CRegistryProfile>(CRegistryProfile::DefaultPath(key));
}

int CWinApp::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const
{
    return m_profile ? m_profile->GetProfileInt(section, entry, defaultValue) : defaultValue;
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& defaultValue) const
{
    return m_profile ? m_profile->GetProfileString(section, entry, defaultValue) : defaultValue;
}

bool CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, int value)
{
    return m_profile && m_profile->WriteProfileInt(section, entry, value);
}

bool CWinApp::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    return m_profile && m_profile->WriteProfileString(section, entry, value);
}

void CWinApp::SetMessageBox(std::unique_ptr<IMessageBox> messageBox)
{
    // Null is ignored, because GetMessageBox dereferences the pointer unchecked.
    if (messageBox)
        m_messageBox = std::move(messageBox);
}

void CWinApp::SetFileDialog(std::unique_ptr<IFileDialog> fileDialog)
{
    // Ignores null for the same reason: GetFileDialog returns a reference.
    if (fileDialog)
        m_fileDialog = std::move(fileDialog);
}

int AfxMessageBox(const std::string& text, UINT type)
{
    if (CWinApp* app = CWinApp::GetApp())
        return app->GetMessageBox().Show(text, app->GetAppName(), type);
    return CQtMessageBox().Show(text, {}, type);
}
