#pragma once
// A page of the Preferences dialog: a child window that edits one group of the
// dialog's working copy. It shows the group's values (also after Reset To
// Defaults) and writes the controls back into the group on OK.

#include <QWidget>

class CPrefsPage : public QWidget {
public:
    explicit CPrefsPage(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void LoadValues() = 0;
    // False when a field failed its check: the page has said which and put
    // the focus on it, and the dialog must not close.
    virtual bool ApplyValues() = 0;
    // After OK, once the program's preferences hold what the pages wrote.
    virtual void AnnounceApplied() {}
    // Reset To Defaults: the page's group back to its defaults, then shown
    // again. Pages without defaults of their own just show the group again.
    virtual void ResetToDefaults() { LoadValues(); }
    // Pages that store every change at once have no defaults to reset.
    virtual bool HasDefaults() const { return true; }
};
