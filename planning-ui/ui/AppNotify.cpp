/*
 * Looks the application up at each call and drops the notice when there is none.
 */
#include "AppNotify.h"

#include "IApplication.h"
#include "WinApp.h"

void AppNotify(int code, void* data)
{
    if (IApplication* app = AfxGetApp())
        app->Notify(code, data);
}
