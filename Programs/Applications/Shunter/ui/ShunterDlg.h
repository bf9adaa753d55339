#pragma once
// Shunter's progress window: "Please wait while your updates are
// applied..." over a bar that steps once a second and starts again when full.

#include <QDialog>

class QProgressBar;

class CShunterDlg : public QDialog {
public:
    static constexpr int kStepMs = 1000;
    static constexpr int kStep = 10;

    explicit CShunterDlg(QWidget* parent = nullptr);

    int GetProgress() const;

private:
    void StepBar();

    QProgressBar* m_pProgress;
};
