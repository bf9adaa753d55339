#pragma once
// "Raw GPS Device Data": the receiver's newest raw messages, newest on top
// and at most 25, over its status text. Pause holds the list; the messages
// wait in the receiver's queue meanwhile. Close only hides the window.

#include "AppNotifyReceiver.h"
#include "ReceiverSource.h"

#include <QDialog>

class CRegistryProfile;
class QLabel;
class QListWidget;
class QPushButton;

class CRawDataViewDlg : public QDialog, public CAppNotifyReceiver {
public:
    static constexpr int kTemplateId = 229;
    static constexpr int kMaxLines = 25;

    // The profile keeps the window's place; it may be null.
    CRawDataViewDlg(SReceiverSource source, CRegistryProfile* profile, QWidget* parent = nullptr);
    ~CRawDataViewDlg() override;

    // Each new fix moves the queued messages into the list while shown and
    // running.
    int OnAppNotify(int code, void* data) override;
    void OnPause();
    bool IsPaused() const { return m_paused; }

    QListWidget* GetList() const { return m_pList; }
    QLabel* GetStatus() const { return m_pStatus; }
    QPushButton* GetPauseButton() const { return m_pPause; }
    // Close and Escape only hide the window and clear its setting.
    void reject() override;

private:
    SReceiverSource m_source;
    CRegistryProfile* m_pProfile;
    bool m_paused = false;
    QListWidget* m_pList = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pPause = nullptr;
};
