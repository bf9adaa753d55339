#include "FakeMessageBox.h"

void CFakeMessageBox::Answer(int button)
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back(button);
}

int CFakeMessageBox::Show(const std::string& text, const std::string& caption, UINT type)
{
    std::lock_guard lock(m_mutex);
    m_shown.push_back({text, caption, type});
    if (m_answers.empty())
        return MessageBoxDefaultButton(type);
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::vector<CFakeMessageBox::SShown> CFakeMessageBox::Shown() const
{
    std::lock_guard lock(m_mutex);
    return m_shown;
}
