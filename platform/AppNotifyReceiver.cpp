#include "AppNotifyReceiver.h"

int CAppNotifyReceiver::OnAppNotify(int, void*)
{
    return 0;
}
