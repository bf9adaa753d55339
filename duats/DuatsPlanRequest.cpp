#include "DuatsPlanRequest.h"

#include "DuatsPlanChecks.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"

#include <array>

namespace {

// Words of the host's answer that say it did not take the plan.
constexpr std::array kRefusals = {"ERROR", "INVALID", "REJECT", "UNABLE", "NOT FILED", "NOT ACCEPTED",
                                  "NOT FOUND", "DENIED", "NOT CANCEL"};

std::string LineAround(const std::string& text, size_t at)
{
    const size_t start = text.find_last_of("\r\n", at);
    const size_t end = text.find_first_of("\r\n", at);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

} // namespace

CProcessList* CDuatsPlanRequest::BuildScript()
{
    auto* script = new CProcessList;
    auto* command = new CProcessDUATCommand("quit)", GetCommandLine(), GetName());
    script->Add(command);
    const std::string answer = ConfirmingAnswer();
    if (answer.empty()) {
        command->SetGoesInteractive(true);
        command->SetReplyHandler(this);
        return script;
    }
    auto* confirm = new CProcessDUATCommand("quit:", answer, GetName());
    confirm->SetReplyHandler(this);
    script->Add(confirm);
    return script;
}

void CDuatsPlanRequest::HandleReply(const char*, int length)
{
    m_nAnswerFrom = length;
}

std::string CDuatsPlanRequest::GetHostRefusal(const std::string& capture) const
{
    if (m_nAnswerFrom < 0 || static_cast<size_t>(m_nAnswerFrom) > capture.size())
        return "the host never took the request";
    // The answer runs to the host's next command prompt.
    std::string answer = capture.substr(static_cast<size_t>(m_nAnswerFrom));
    const size_t prompt = answer.find("quit)");
    // Confirmed by hand, the change is made only once the pilot has answered
    // the host's question and the host is back at its prompt.
    if (prompt == std::string::npos && ConfirmingAnswer().empty())
        return "the host's question was not answered, so it was not confirmed";
    answer = answer.substr(0, prompt);
    const std::string upper = CDuatsPlanChecks::UpperCase(answer);
    for (const char* refusal : kRefusals) {
        const size_t at = upper.find(refusal);
        if (at != std::string::npos)
            return "the host refused it: " + LineAround(answer, at);
    }
    return {};
}
