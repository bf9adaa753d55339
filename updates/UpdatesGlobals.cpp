/*
 * Defines the three shared pointers, which start out null.
 */
#include "UpdatesGlobals.h"

CSubscriptionMngr* g_pSubscriptions = nullptr;
CCheckNewSoftware* g_pSoftwareCheck = nullptr;
CUserInfo* g_pUserInfo = nullptr;
