#pragma once
// Tells the application's windows of a change, when there is an application.

void AppNotify(int code, void* data = nullptr);
