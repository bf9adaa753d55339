#pragma once
// The briefing tab's box through which the pilot talks to the live DUATS
// session: every typed character goes straight to the host and nothing is
// typed into the box, which shows only what its owner puts there.

#include <QPlainTextEdit>

class CProcessCommands;

class CBriefEdit : public QPlainTextEdit {
public:
    explicit CBriefEdit(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

    // The session stays the owner's; null sends nothing.
    void SetSession(CProcessCommands* session) { m_pSession = session; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CProcessCommands* m_pSession = nullptr;
};
