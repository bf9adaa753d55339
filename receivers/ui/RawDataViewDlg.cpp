/*
 * Shows the receiver's raw messages and status as fixes arrive. Each position notification drains
 * the source's queue into the top of the list and trims the bottom; while the window is paused or
 * hidden nothing is popped. Close hides the window without destroying it, so the list and the
 * pause state are still there when it is shown again. The window's place is restored at
 * construction and saved at destruction.
 */
#include "RawDataViewDlg.h"

#include "NotifyCodes.h"
#include "QtText.h"
#include "ReceiverViewWindow.h"
#include "SavedPosition.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kRawDataLeftKey = "RawData-Left";
constexpr const char* kRawDataTopKey = "RawData-Top";

} // namespace

CRawDataViewDlg::CRawDataViewDlg(SReceiverSource source, CRegistryProfile* profile, QWidget* parent)
    : QDialog(parent), m_source(std::move(source)), m_pProfile(profile)
{
    setObjectName(QString::number(kTemplateId));
    setWindowTitle("Raw GPS Device Data");
    LetTheProgramEndWithTheViewOpen(*this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName("1351");
    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName("1356");
    auto* buttons = new QDialogButtonBox(this);
    m_pPause = buttons->addButton("&Pause", QDialogButtonBox::ActionRole);
    m_pPause->setObjectName("1093");
    buttons->addButton("&Close", QDialogButtonBox::RejectRole);
    connect(m_pPause, &QPushButton::clicked, this, [this] { OnPause(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(m_pStatus);
    layout->addWidget(buttons);
    resize(420, 360);
    RestorePosition(*this, m_pProfile, kRawDataLeftKey, kRawDataTopKey);
}

CRawDataViewDlg::~CRawDataViewDlg()
{
    SavePosition(*this, m_pProfile, kRawDataLeftKey, kRawDataTopKey);
}

int CRawDataViewDlg::OnAppNotify(int code, void*)
{
    if (code != NOTIFY_GPS_POSITION || !isVisible() || m_paused)
        return 0;
    if (m_source.popRawMessage) {
        // An empty string marks the end of the queue, so one notification takes everything that is
        // waiting.
        for (std::string message = m_source.popRawMessage(); !message.empty();
             message = m_source.popRawMessage()) {
            // The queue gives the oldest message first, so inserting each at row 0 leaves the
            // newest on top.
            m_pList->insertItem(0, ToQString(message));
            if (m_pList->count() > kMaxLines)
                delete m_pList->takeItem(m_pList->count() - 1);
        }
    }
    m_pStatus->setText(ToQString(m_source.statusText ? m_source.statusText() : "Device not active"));
    return 0;
}

void CRawDataViewDlg::OnPause()
{
    // The label names what the next click will do, so it is chosen from the state before the flip.
    m_pPause->setText(m_paused ? "&Pause" : "&Resume");
    m_paused = !m_paused;
}

void CRawDataViewDlg::reject()
{
    // The setting is cleared here and not in the destructor, so only the pilot's closing drops it.
    if (m_source.setShowRawData)
        m_source.setShowRawData(false);
    hide();
}
