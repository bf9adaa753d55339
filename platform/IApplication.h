#pragma once
// What code outside the user interface sees of the running application: a
// main thread that accepts posted messages from any thread, and the
// application-wide broadcast. Model and rendering code reach the application
// through this alone, so they never depend on the window toolkit.

#include "Types.h"

#include <memory>

class IApplication {
public:
    // Frees a payload that no handler took over.
    using PayloadDeleter = void (*)(WPARAM payload);

    virtual ~IApplication() = default;

    // Any thread: queues a message for the main thread, where the handler
    // registered for its id runs in posting order. False when it cannot be queued.
    bool PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Any thread: the same with a heap object in wParam. The poster gives the
    // object up: the handler takes it over with TakePayload; when no handler
    // runs (none registered, or the application ends first) the object is
    // freed, as it is at once when the message cannot be queued.
    template <class T>
    bool PostThreadMessage(UINT message, std::unique_ptr<T> payload, LPARAM lParam = 0);

    // Main thread only: sends an application-wide event code with a lent data
    // pointer along the receivers; the result is the last receiver's.
    virtual int Notify(int code, void* data) = 0;

protected:
    // Queues the message; deleter is null when wParam carries no payload.
    virtual bool Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter) = 0;

private:
    template <class T>
    static void DeletePayload(WPARAM payload);
};

// The handler's side of a posted payload: the object becomes the caller's.
template <class T>
std::unique_ptr<T> TakePayload(WPARAM wParam);

// The running application, or null before it is made and after it is gone.
IApplication* AfxGetApp();
// Made and cleared by the application object (or a test's stand-in).
void AfxSetApp(IApplication* app);
// Tells the running application's views, if there is one yet.
void NotifyApplication(int code, void* data = nullptr);

template <class T>
bool IApplication::PostThreadMessage(UINT message, std::unique_ptr<T> payload, LPARAM lParam)
{
    const WPARAM wParam = reinterpret_cast<WPARAM>(payload.get());
    if (!Post(message, wParam, lParam, &DeletePayload<T>))
        return false;   // payload still ours: freed on return
    payload.release();
    return true;
}

template <class T>
void IApplication::DeletePayload(WPARAM payload)
{
    delete reinterpret_cast<T*>(payload);
}

template <class T>
std::unique_ptr<T> TakePayload(WPARAM wParam)
{
    return std::unique_ptr<T>(reinterpret_cast<T*>(wParam));
}
