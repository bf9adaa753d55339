#include "DuatsPlanRequest.h"

#include "DuatsPlanChecks.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"

#include <algorithm>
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
    // A request sent again is judged by this session's answer alone.
    m_nAnswerFrom = -1;
    m_bAnswerRead = false;
    m_strReadRefusal.clear();
    m_bCommandSent = false;
    auto* script = new CProcessList;
    auto* command = new CProcessDUATCommand("quit)", GetCommandLine(), GetName());
    command->SetReplyHandler(this);
    script->Add(command);
    const std::string answer = ConfirmingAnswer();
    if (answer.empty()) {
        command->SetGoesInteractive(true);
        return script;
    }
    // A host that turns the command down at once goes back to its command
    // prompt without the question; the session then goes on with the next
    // request instead of waiting for a question that never comes.
    auto* confirm = new CProcessDUATCommand("quit:", answer, GetName());
    confirm->SetReplyHandler(this);
    confirm->SetOptional(true);
    script->Add(confirm);
    return script;
}

void CDuatsPlanRequest::HandleReply(const char*, int length)
{
    // With a confirming answer the command's own step only marks the
    // command as sent: the answer that counts follows the confirmation.
    const bool answerFollows = m_bCommandSent || ConfirmingAnswer().empty();
    if (!m_bCommandSent)
        m_nCommandFrom = length;
    m_bCommandSent = true;
    if (!answerFollows)
        return;
    m_nAnswerFrom = length;
    m_bAnswerRead = false;
    m_strReadRefusal.clear();
}

std::string CDuatsPlanRequest::AnswerAt(const std::string& capture, size_t from, bool& complete)
{
    // The answer runs to the host's next command prompt.
    const size_t end = capture.find("quit)", from);
    complete = end != std::string::npos;
    return capture.substr(from, complete ? end - from : std::string::npos);
}

std::string CDuatsPlanRequest::ReadRefusal(const std::string& answer)
{
    const std::string upper = CDuatsPlanChecks::UpperCase(answer);
    for (const char* refusal : kRefusals) {
        const size_t at = upper.find(refusal);
        if (at != std::string::npos)
            return "the host refused it: " + LineAround(answer, at);
    }
    return {};
}

void CDuatsPlanRequest::CaptureDropping(const std::string& capture, size_t count)
{
    m_nCommandFrom = std::max(m_nCommandFrom - static_cast<long long>(count), 0LL);
    if (m_bAnswerRead || m_nAnswerFrom < 0)
        return;
    const auto from = static_cast<size_t>(m_nAnswerFrom);
    if (from >= count) {
        m_nAnswerFrom -= static_cast<long long>(count);
        return;
    }
    // The answer's beginning goes: what has come of it is read now.
    bool complete = false;
    m_strReadRefusal = ReadRefusal(AnswerAt(capture, std::min(from, capture.size()), complete));
    if (complete || !m_strReadRefusal.empty()) {
        m_bAnswerRead = true;
        return;
    }
    // An answer still coming goes on in the text that stays.
    m_nAnswerFrom = 0;
}

std::string CDuatsPlanRequest::GetHostRefusal(const std::string& capture) const
{
    if (m_bAnswerRead)
        return m_strReadRefusal;
    if (m_nAnswerFrom < 0 && m_bCommandSent && !ConfirmingAnswer().empty()) {
        bool back = false;
        AnswerAt(capture, std::min(static_cast<size_t>(m_nCommandFrom), capture.size()), back);
        if (back)
            return "the host went back to its command prompt without asking to confirm it";
    }
    if (m_nAnswerFrom < 0 || static_cast<size_t>(m_nAnswerFrom) > capture.size())
        return "the host never took the request";
    bool complete = false;
    const std::string answer = AnswerAt(capture, static_cast<size_t>(m_nAnswerFrom), complete);
    // The change is made only once the host is back at its prompt: an answer
    // cut off before it (the line dropped, the pilot left the question
    // unanswered) confirms nothing.
    if (!complete)
        return ConfirmingAnswer().empty() ? "the host's question was not answered, so it was not confirmed"
                                          : "the host's answer was cut off before it was confirmed";
    return ReadRefusal(answer);
}
