#pragma once
// The small window shown while the program shuts down: a line of text and a
// progress bar that steps once a second, so the user sees that the program
// is still at work while it waits for its threads.

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;

class CQzAppClosingDlg : public QDialog {
public:
    explicit CQzAppClosingDlg(const std::string& text, QWidget* parent = nullptr);

    // Steps the bar once, wrapping at its end.
    void Step();
    std::string GetText() const;
    int GetProgress() const;

private:
    QLabel* m_pText;
    QProgressBar* m_pProgress;
};
