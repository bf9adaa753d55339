#pragma once
// The Web Info tab's tree: the web sites the installed data name under "Web
// Sites", and under "Quazel Info" the maker's look-up page and a page for
// every waypoint the user asks about. Choosing an entry hands its address to
// the owner; the tree owns the site list and its entries.

#include "WebSiteList.h"

#include <QTreeWidget>

#include <functional>
#include <string>

class CWebSite;

class CWebSiteTree : public QTreeWidget {
public:
    static constexpr int kTreeId = 2002;
    static constexpr int kAirportKind = 1;

    using AddressHandler = std::function<void(const std::string& address)>;

    // Reads every websites.dat below servicesFolder; serverBase (ending with
    // "/") is the maker's web server.
    CWebSiteTree(const std::string& servicesFolder, std::string serverBase, QWidget* parent = nullptr);
    ~CWebSiteTree() override;

    void SetAddressHandler(AddressHandler handler) { m_onAddress = std::move(handler); }

    // Adds "name (ident)" under "Quazel Info", selects it and shows its page:
    // the server's airport page for an airport, nothing for other kinds.
    void ShowInfoFor(int kind, const std::string& ident, const std::string& name);

    QTreeWidgetItem* GetSitesRoot() const { return m_pSitesRoot; }
    QTreeWidgetItem* GetInfoRoot() const { return m_pInfoRoot; }

private:
    void OnSelectionChanged();
    CWebSite* EntryOf(const QTreeWidgetItem* item) const;
    void Attach(QTreeWidgetItem* item, CWebSite* site);

    const std::string m_strServerBase;
    CWebSiteList m_sites;
    QTreeWidgetItem* m_pSitesRoot;
    QTreeWidgetItem* m_pInfoRoot;
    AddressHandler m_onAddress;
};
