#pragma once
// File dialogs shown with Qt's own dialog (the same on every desktop), over
// the active window. A worker thread may ask too (see RunOnGuiThread).

#include "IFileDialog.h"

#include <QStringList>

class CQtFileDialog : public IFileDialog {
public:
    bool GetOpenFileName(const SFileDialogRequest& request, std::string& path) override;
    bool GetSaveFileName(const SFileDialogRequest& request, std::string& path) override;

    // The request's filter as Qt name filters: "Route Files (*.dts)". "*.*"
    // means every file, as the program's filters intend.
    static QStringList NameFilters(const std::string& filter);

private:
    bool Ask(bool open, const SFileDialogRequest& request, std::string& path);
};
