#pragma once
// Message boxes shown with Qt, over the active window. A worker thread may
// ask too: its box is shown by the main thread (see RunOnGuiThread).

#include "IMessageBox.h"

class CQtMessageBox : public IMessageBox {
public:
    int Show(const std::string& text, const std::string& caption, UINT type) override;
};
