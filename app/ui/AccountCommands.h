#pragma once
// Help, "Account Information...": the account set-up sequence over the
// program's account record, after which the download manager rebuilds its
// items for what the account may have. Greyed while a download runs and
// while the maker's server address is unset.

#include "CommandTarget.h"

#include <string>

class QWidget;

class CAccountCommands : public CCommandTarget {
public:
    static constexpr UINT kAccountInfoCommand = 32876;
    static constexpr const char* kStillLoading = "Subscription data still loading.  Please wait and try again.";

    // accountPath: where the record is kept.
    CAccountCommands(QWidget* parent, std::string accountPath);

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

private:
    QWidget* m_pParent;
    std::string m_strAccountPath;
};
