/*
 * Supplies the default tabs and writes the current ones out as XML. Saving and GetXmlText both go
 * through BuildXml, which reads the tabs afresh at each call, so the text always shows the list as
 * it stands. The file is written when the save event arrives or when Save is called directly.
 */
#include "TabConfigList.h"

#include "MarkupNode.h"
#include "Path.h"
#include "ShellGlobals.h"
#include "SplitWnd.h"
#include "TabConfigObject.h"
#include "XMLOutFile.h"

#include <memory>

namespace {

constexpr int kDefaultSplitPosition = 160;

std::unique_ptr<CXMLOutFile> BuildXml(const CTabConfigBaseList& tabs)
{
    auto xml = std::make_unique<CXMLOutFile>("TabElements");
    CMarkupNode* root = xml->AddRootElem();
    for (int i = 0; i < tabs.GetSize(); ++i) {
        const CTabConfigBaseObject* tab = tabs.GetTab(i);
        CMarkupNode* node = xml->AddChildElem("Tab", root);
        xml->AddChildString(node, "PanelName", tab->GetCaption());
        xml->AddChildInt(node, "PanelID", tab->GetPanelId());
        const CSplitWnd* panel = tab->GetSplitWnd();
        // A tab not shown so far has no panel to ask, so 160 is written for it.
        xml->AddChildInt(node, "SplitPosition", panel ? panel->GetSplitPosition() : kDefaultSplitPosition);
    }
    return xml;
}

} // namespace

CTabConfigBaseObject* CTabConfigList::CreateObject()
{
    return new CTabConfigObject;
}

int CTabConfigList::OnAppNotify(int code, void* data)
{
    // The panels get the event first, so whatever they change in handling it is still in the file.
    const int result = CTabConfigBaseList::OnAppNotify(code, data);
    if (code == NOTIFY_SAVE_TAB_CONFIG)
        Save();
    return result;
}

void CTabConfigList::Save()
{
    // A file that cannot be written is no matter for the user: the tabs stay as they are.
    BuildXml(*this)->Save(GetFilePath());
}

std::string CTabConfigList::GetXmlText() const
{
    return BuildXml(*this)->GetText();
}

std::string CTabConfigList::GetFilePath()
{
    return NativePath(JoinPath(ShellGlobals().settingsFolder, "Local\\tabconfig.xml"));
}

void CTabConfigList::SetDefaults()
{
    const bool portable = ShellGlobals().portable;
    // The order here is the order of the tabs on the strip. The portable layout skips the updater
    // and so gets six tabs instead of seven.
    for (int id : {PANEL_CHART, PANEL_DUATS, PANEL_APPROACHES, PANEL_APT_INFO, PANEL_REPORTS, PANEL_UPDATER,
                   PANEL_WEBINFO}) {
        if (id == PANEL_UPDATER && portable)
            continue;
        AddPanel(id)->SetSplitPosition(kDefaultSplitPosition);
    }
}
