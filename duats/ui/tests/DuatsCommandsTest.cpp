// Connect from the DUATS menu against a DUATS host on the loopback: the
// pending requests go to the host in the order they were queued, and the
// pilot is told when the session is complete.

#include "DPreferredRoute.h"
#include "DuatsCommands.h"
#include "DuatsSocket.h"
#include "DuatsUiFixture.h"
#include "EncodeDecode.h"
#include "FakeDuatsHost.h"
#include "ModalAnswer.h"
#include "PendingList.h"
#include "ProcessCommands.h"
#include "SessionCompleteDlg.h"

#include <QAbstractButton>
#include <QTest>

namespace {

class DuatsCommandsTest : public DuatsUiTest {};

TEST_F(DuatsCommandsTest, ConnectSendsThePendingRequestsInOrder)
{
    CPendingList pending;
    for (const char* input : {"SEA", "PDX"}) {
        auto* request = new CEncodeDecode(m_trip.get());
        request->Fields().SetText("Input", input);
        pending.Add(request);
    }
    auto* preferred = new CDPreferredRoute(m_trip.get());
    preferred->Fields().SetText("Deptarture", "SEA");
    preferred->Fields().SetText("Destination", "PDX");
    pending.Add(preferred);

    m_pilot.SetDuatsAccessCode("12345678");
    m_pilot.SetDuatsPassword("secret");
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::CommandPrompt() +
                        CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
    std::vector<int> notes;
    CDuatsCommands::SContext context;
    context.pending = &pending;
    context.pilot = [this] { return &m_pilot; };
    context.notify = [&](int code, void*) { notes.push_back(code); };
    std::vector<int> panels;
    context.selectPanel = [&](int panel) { panels.push_back(panel); };
    context.makeSession = [&](CCoreList* requests, const std::string& code, const std::string& password) {
        return std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()),
                                                  m_dataFolder, requests, code, password, "540732", FixedClock());
    };
    CDuatsCommands commands(context, FixedClock());
    CCmdUI connect(CDuatsCommands::kConnectCommand);
    ASSERT_TRUE(commands.OnUpdateCommandUI(connect));
    EXPECT_TRUE(connect.IsEnabled());

    ASSERT_TRUE(commands.OnCommand(CDuatsCommands::kConnectCommand));
    ASSERT_TRUE(commands.IsSessionRunning());
    EXPECT_EQ(panels, std::vector<int>{CDuatsCommands::kDuatsPanel}) << "the DUATS tab shows the session";
    int shownTab = -1;
    AnswerNextModal([&](QWidget* modal) {
        shownTab = 0;
        QTest::mouseClick(qobject_cast<QAbstractButton*>(static_cast<CDialog*>(modal)->GetDlgItem(
                              CSessionCompleteDlg::kCloseId)),
                          Qt::LeftButton);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000));
    EXPECT_EQ(shownTab, 0) << "the session-complete dialog";
    const std::vector<std::string> lines = host.Lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 6),
              (std::vector<std::string>{"#ENCS\\N123AB\\SEA", "#ENCS\\N123AB\\PDX", "#DECS\\N123AB\\SEAPDX"}));
    EXPECT_TRUE(m_pBox->Shown().empty()) << m_pBox->Shown().front().text;
    // The pending list stays the pilot's.
    EXPECT_EQ(pending.GetSize(), 3);
    EXPECT_EQ(notes.front(), 25);
}

} // namespace
