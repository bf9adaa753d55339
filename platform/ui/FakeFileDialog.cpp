#include "FakeFileDialog.h"

void CFakeFileDialog::Answer(const std::string& path)
{
    std::lock_guard lock(m_mutex);
    m_answers.emplace_back(path);
}

void CFakeFileDialog::AnswerCancel()
{
    std::lock_guard lock(m_mutex);
    m_answers.emplace_back(std::nullopt);
}

bool CFakeFileDialog::GetOpenFileName(const SFileDialogRequest& request, std::string& path)
{
    const std::optional<std::string> answer = Next(true, request);
    if (answer)
        path = *answer;
    return answer.has_value();
}

bool CFakeFileDialog::GetSaveFileName(const SFileDialogRequest& request, std::string& path)
{
    const std::optional<std::string> answer = Next(false, request);
    if (answer)
        path = WithDefaultExtension(*answer, request.defaultExt);
    return answer.has_value();
}

std::vector<CFakeFileDialog::SAsked> CFakeFileDialog::Asked() const
{
    std::lock_guard lock(m_mutex);
    return m_asked;
}

std::optional<std::string> CFakeFileDialog::Next(bool open, const SFileDialogRequest& request)
{
    std::lock_guard lock(m_mutex);
    m_asked.push_back({open, request});
    if (m_answers.empty())
        return std::nullopt;
    std::optional<std::string> answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
