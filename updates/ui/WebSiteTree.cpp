/*
 * Fills a tree with two roots and links items to their sites through a raw pointer kept in the
 * item's data. A selection change reads that pointer back and passes the site's address to the
 * handler. The sites belong to m_sites and are deleted only in the destructor, so the pointers
 * hold as long as the tree does.
 */
#include "WebSiteTree.h"

#include "QtText.h"
#include "UserInfo.h"
#include "WebSite.h"

namespace {

constexpr int kEntryRole = Qt::UserRole + 1;

} // namespace

CWebSiteTree::CWebSiteTree(const std::string& servicesFolder, std::string serverBase, QWidget* parent)
    : QTreeWidget(parent), m_strServerBase(std::move(serverBase)), m_sites(servicesFolder)
{
    setObjectName(QString::number(kTreeId));
    setHeaderHidden(true);
    setRootIsDecorated(true);
    m_pSitesRoot = new QTreeWidgetItem(this, QStringList{"Web Sites"});
    for (int i = 0; i < m_sites.GetSize(); ++i) {
        auto* item = new QTreeWidgetItem(m_pSitesRoot, QStringList{ToQString(m_sites.GetSite(i)->GetName())});
        Attach(item, m_sites.GetSite(i));
    }
    m_pInfoRoot = new QTreeWidgetItem(this, QStringList{"Quazel Info"});
    auto* lookup = new CWebSite("Quazel Info", m_strServerBase + "lookup.php");
    m_sites.Add(lookup);
    Attach(m_pInfoRoot, lookup);
    m_pSitesRoot->setExpanded(true);
    setCurrentItem(m_pSitesRoot);
    // Connected after the first selection, so building the tree reports no address.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

CWebSiteTree::~CWebSiteTree()
{
    m_sites.DeleteAll();
}

void CWebSiteTree::Attach(QTreeWidgetItem* item, CWebSite* site)
{
    item->setData(0, kEntryRole, QVariant::fromValue(static_cast<void*>(site)));
}

CWebSite* CWebSiteTree::EntryOf(const QTreeWidgetItem* item) const
{
    return item ? static_cast<CWebSite*>(item->data(0, kEntryRole).value<void*>()) : nullptr;
}

void CWebSiteTree::OnSelectionChanged()
{
    // The "Web Sites" root carries no entry, so choosing it reports nothing.
    if (const CWebSite* site = EntryOf(currentItem()); site && m_onAddress)
        m_onAddress(site->GetURL());
}

void CWebSiteTree::ShowInfoFor(int kind, const std::string& ident, const std::string& name)
{
    std::string address;
    // For other kinds the address stays empty and is still handed on at the end, so the handler
    // hears of the entry though it has no page.
    if (kind == kAirportKind)
        address = m_strServerBase + "aptinfo.php?aptident=" + CUserInfo::EncodeFormValue(ident);
    const std::string caption = name + " (" + ident + ")";
    auto* site = new CWebSite(caption, address);
    m_sites.Add(site);
    auto* item = new QTreeWidgetItem(m_pInfoRoot, QStringList{ToQString(caption)});
    m_pInfoRoot->setExpanded(true);
    // Selected before it carries its entry, so the selection shows nothing
    // and the page below is shown once.
    setCurrentItem(item);
    Attach(item, site);
    if (m_onAddress)
        m_onAddress(address);
}
