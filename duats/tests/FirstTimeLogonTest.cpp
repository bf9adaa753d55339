// A new-user registration keeps the pilot chosen when it was made; that pilot
// may be deleted on the Pilots page while the session runs.

#include "CoreList.h"
#include "DuatsSocket.h"
#include "FakeDuatsHost.h"
#include "FirstTimeLogon.h"
#include "PilotList.h"
#include "ProcessCommands.h"
#include "RequestFixture.h"

namespace {

class FirstTimeLogonTest : public RequestTest {};

// The request holds a plain pointer to the chosen pilot, and the test frees that pilot before the
// session starts. A passing run shows the registration stored under the typed name in a new list
// entry, with the access code read from the host's text.
TEST_F(FirstTimeLogonTest, AChosenPilotDeletedDuringTheSessionIsNeverTouched)
{
    const std::string root = (m_scratch / "pilots").string() + "/";
    std::filesystem::create_directories(m_scratch / "pilots" / "Local");
    CPilotList pilots(root);
    CPilot* chosen = pilots.GetPilot(0);
    chosen->SetLastName("Earhart");
    chosen->SetCertificateNumber("1234567");
    auto* other = new CPilot;
    other->SetLastName("Lindbergh");
    pilots.Add(other);

    CCoreList requests;
    auto* logon = new CFirstTimeLogon(m_trip.get(), &pilots, chosen);
    logon->SetText(CFirstTimeLogon::kPassword, "abc12345");
    requests.Add(logon);
    // The pilot is looked up by address, so the test doesn't depend on where the list keeps it.
    // RemoveAt takes it off the list and the test deletes it, while the request still has the old
    // pointer.
    for (int i = 0; i < pilots.GetSize(); ++i) {
        if (pilots.GetPilot(i) == chosen) {
            pilots.RemoveAt(i);
            delete chosen;
            break;
        }
    }

    // Eight prompts, each answered by one line. The seventh also carries the new access code,
    // which the client has to pick out of the text and send back.
    CFakeDuatsHost host(Ask("Enter last name:") + Ask("\r\nCertificate number:") + Ask("\r\nFirst name:") +
                        Ask("\r\nMiddle initial:") + Ask("\r\nPassword (no spaces):") +
                        Ask("\r\nPassword for verification:") +
                        Ask("\r\nYour access code is: 12345678\r\nEnter access code for verification:") +
                        Ask("\r\nPersonal Access Code:") + std::vector<SHostAction>{{SHostAction::HangUp, ""}});
    CProcessCommands session(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()), m_dataFolder, &requests, "",
                             "", "540732", FixedClock());
    session.BuildRegistrationScript();
    ASSERT_TRUE(TickUntil(session, [&] { return host.Lines().size() >= 8u; }));
    // The eighth line reaching the host doesn't mean that the session has finished its own work,
    // so it gets some more ticks to handle the hang-up and store the pilot.
    for (int tick = 0; tick < 20; ++tick)
        session.ProcessInput();

    // The registrant is a pilot of its own beside the one left.
    ASSERT_EQ(pilots.GetSize(), 2);
    // Two pilots are left: two at first, less the deleted one, plus the registrant. Their order is
    // not assumed.
    const CPilot* stored = pilots.GetPilot(0)->GetLastName() == "Earhart" ? pilots.GetPilot(0) : pilots.GetPilot(1);
    EXPECT_EQ(stored->GetLastName(), "Earhart");
    EXPECT_EQ(stored->GetDuatsAccessCode(), "12345678");
    requests.DeleteAll();
    pilots.DeleteAll();
}

} // namespace
