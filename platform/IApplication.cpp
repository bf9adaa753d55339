#include "IApplication.h"

#include <atomic>

namespace {
std::atomic<IApplication*> g_app{nullptr};
}

bool IApplication::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Post(message, wParam, lParam, nullptr);
}

IApplication* AfxGetApp()
{
    return g_app.load();
}

void AfxSetApp(IApplication* app)
{
    g_app.store(app);
}

void NotifyApplication(int code, void* data)
{
    if (IApplication* app = AfxGetApp())
        app->Notify(code, data);
}
