#pragma once
// A file dialog for tests: records every request and chooses in the user's
// place. Saved names get the default extension as the real dialog gives it.

#include "IFileDialog.h"

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

class CFakeFileDialog : public IFileDialog {
public:
    struct SAsked {
        bool open = true;
        SFileDialogRequest request;
    };

    // The file the next dialog chooses.
    void Answer(const std::string& path);
    // The next dialog is cancelled (as is any dialog with no answer waiting).
    void AnswerCancel();

    bool GetOpenFileName(const SFileDialogRequest& request, std::string& path) override;
    bool GetSaveFileName(const SFileDialogRequest& request, std::string& path) override;
    // Every dialog asked for so far, oldest first.
    std::vector<SAsked> Asked() const;

private:
    std::optional<std::string> Next(bool open, const SFileDialogRequest& request);

    mutable std::mutex m_mutex;
    std::deque<std::optional<std::string>> m_answers;
    std::vector<SAsked> m_asked;
};
