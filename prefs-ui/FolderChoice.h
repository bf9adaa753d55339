#pragma once
// Choosing a new root for the documents or the data: the picker is shown
// again until the user cancels or picks a folder whose volume has more free
// room than the folders to be moved there need, and which is empty or which
// the user agrees to share.

#include <cstdint>
#include <functional>
#include <string>

struct SFolderChoiceServices {
    // The folder picker: true and the folder when the user picked one.
    std::function<bool(const std::string& title, const std::string& start, std::string& picked)> pick;
    std::function<std::uint64_t(const std::string& folder)> freeBytes;
    // Files and sub-folders at any depth below the folder.
    std::function<int(const std::string& folder)> itemCount;
    std::function<void(const std::string& text)> warn;
    // True when the user answered Yes.
    std::function<bool(const std::string& text)> ask;
};

class CFolderChoice {
public:
    static constexpr const char* kNoRoom =
        "The selected folder has insufficient space.  Please select a different folder.";
    static constexpr const char* kNotEmpty =
        "The selected folder already has other files in it.  Are you sure you want to use this folder?";

    explicit CFolderChoice(SFolderChoiceServices services) : m_services(std::move(services)) {}

    // The accepted folder with a closing separator; empty when the user gave up.
    std::string Choose(const std::string& title, const std::string& start, std::uint64_t neededBytes) const;

private:
    SFolderChoiceServices m_services;
};
