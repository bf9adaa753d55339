#pragma once
// The program's one download manager, software-update checker and account
// record. Each is null until the application makes it, and is made, read and
// deleted on the main thread (the manager's own threads get it as an argument).

class CCheckNewSoftware;
class CSubscriptionMngr;
class CUserInfo;

// Handed over by the data loader once the pending data are installed.
extern CSubscriptionMngr* g_pSubscriptions;
extern CCheckNewSoftware* g_pSoftwareCheck;
extern CUserInfo* g_pUserInfo;
