#pragma once
// The application object: one per program, made on the main thread. It runs
// the program around Qt's event loop, takes the messages workers post to the
// main thread and hands each to the handler registered for its id, sends
// application-wide events along their receivers, keeps the registry profile
// and supplies the message box and file dialogs every window uses.
//
// Notify path: the application itself (OnAppNotify), then the registered
// view, which passes events on to its panes, then the main frame.

#include "AppNotifyReceiver.h"
#include "IApplication.h"
#include "IFileDialog.h"
#include "IMessageBox.h"
#include "RegistryProfile.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class CPrintSetup;
class CThreadMessageDispatcher;

class CWinApp : public IApplication, public CAppNotifyReceiver {
public:
    // Runs on the main thread; takes over the payload of the message, if any.
    using ThreadMessageHandler = std::function<void(WPARAM wParam, LPARAM lParam)>;

    // Becomes AfxGetApp() until destroyed.
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The running application object, or null.
    static CWinApp* GetApp();

    // Start, event loop and end. Run calls InitInstance, turns the event loop
    // (of the QApplication the program made) only when the start succeeded,
    // and always calls ExitInstance, which copes with a start that stopped
    // half-way; its result is the program's exit code.
    virtual bool InitInstance();
    virtual int ExitInstance();
    int Run();
    // Ends the event loop Run turns. Asked from anywhere else (a test's own
    // loop, a window closed before Run) it does nothing: ended with no loop
    // turning, Qt would end every dialog shown after it at once.
    void EndRun();

    // The handler of one message id (null removes it). Messages with no
    // handler are dropped, their payload freed.
    void SetThreadMessageHandler(UINT message, ThreadMessageHandler handler);

    int Notify(int code, void* data) override;
    // The main view (null while there is none) and the main frame.
    void SetNotifyReceiver(CAppNotifyReceiver* view);
    void SetFrameNotifyReceiver(CAppNotifyReceiver* frame);

    // The name that captions the program's message boxes.
    const std::string& GetAppName() const { return m_appName; }
    void SetAppName(const std::string& name);

    // The profile lives under the key (the edition word); until a key is set
    // reads give their defaults and writes fail.
    void SetRegistryKey(const std::string& key);
    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {}) const;
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
    bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
    // The profile itself, for objects that keep reading it (null until a key is set).
    CRegistryProfile* GetProfile() const { return m_profile.get(); }

    // Qt's by default; tests put fakes in their place.
    IMessageBox& GetMessageBox() { return *m_messageBox; }
    void SetMessageBox(std::unique_ptr<IMessageBox> messageBox);
    IFileDialog& GetFileDialog() { return *m_fileDialog; }
    void SetFileDialog(std::unique_ptr<IFileDialog> fileDialog);
    // The paper and printer the run prints on (File/Print Setup).
    CPrintSetup& GetPrintSetup() const { return *m_printSetup; }

protected:
    bool Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter) override;

private:
    friend class CThreadMessageDispatcher;
    // True when a handler ran (and so owns the payload).
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    std::unique_ptr<CThreadMessageDispatcher> m_dispatcher;
    std::map<UINT, ThreadMessageHandler> m_handlers;
    CAppNotifyReceiver* m_pNotifyView = nullptr;
    CAppNotifyReceiver* m_pNotifyFrame = nullptr;
    // While Run turns the event loop.
    bool m_bRunning = false;
    std::string m_appName;
    std::unique_ptr<CRegistryProfile> m_profile;
    std::unique_ptr<IMessageBox> m_messageBox;
    std::unique_ptr<IFileDialog> m_fileDialog;
    std::unique_ptr<CPrintSetup> m_printSetup;
};

// A message box captioned with the application's name, shown through the
// application's message box (Qt's when there is no application).
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
