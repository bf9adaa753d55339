#include "FolderBrowseDlg.h"

#include "QtText.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

namespace {

// The tree's own size before the window grows around it.
constexpr int kTreeWidthPx = 280;
constexpr int kTreeHeightPx = 300;
constexpr int kButtonWidthPx = 75;
constexpr int kButtonHeightPx = 23;

} // namespace

CFolderBrowseDlg::CFolderBrowseDlg(QWidget* owner, const std::string& root, const std::string& start,
                                   bool withEditBox)
    : QDialog(owner), m_pModel(new QFileSystemModel(this)), m_pTree(new QTreeView(this)), m_pEdit(nullptr),
      m_pOk(new QPushButton(QStringLiteral("OK"), this)), m_pCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("Browse For Folder"));
    // No context help in the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_pModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_pModel->setReadOnly(true);
    const QString rootPath = root.empty() ? QString() : PathToQString(root);
    m_pModel->setRootPath(rootPath.isEmpty() ? QStringLiteral("/") : rootPath);
    m_pTree->setModel(m_pModel);
    m_pTree->setHeaderHidden(true);
    for (int column = 1; column < m_pModel->columnCount(); ++column)
        m_pTree->hideColumn(column);
    if (!rootPath.isEmpty())
        m_pTree->setRootIndex(m_pModel->index(rootPath));
    m_pTree->setObjectName(QStringLiteral("Tree"));
    m_pOk->setObjectName(QStringLiteral("1"));
    m_pCancel->setObjectName(QStringLiteral("2"));
    m_pOk->setDefault(true);
    for (QPushButton* button : {m_pOk, m_pCancel})
        button->resize(kButtonWidthPx, kButtonHeightPx);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pTree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { OnSelectionChanged(); });
    // The folders are read after the window opens, and every listing that
    // comes in on the way down moves the chosen folder: the view follows it
    // until the pilot scrolls.
    const auto follow = [this] {
        if (m_following && m_pTree->currentIndex().isValid())
            m_pTree->scrollTo(m_pTree->currentIndex());
    };
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, follow);
    connect(m_pModel, &QAbstractItemModel::layoutChanged, this, follow);
    connect(m_pTree->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { m_following = false; });

    int extraHeight = kExtraHeightPx;
    if (withEditBox) {
        m_pEdit = new QLineEdit(this);
        m_pEdit->setObjectName(QStringLiteral("Edit"));
        connect(m_pEdit, &QLineEdit::textEdited, this, [this] { OnEditTyped(); });
        extraHeight = m_pEdit->sizeHint().height() + kExtraHeightWithEditPx;
    }
    resize(kTreeWidthPx + kExtraWidthPx, kTreeHeightPx + extraHeight);
    OnSelectionChanged();
    if (!start.empty())
        SelectPath(start);
}

bool CFolderBrowseDlg::IsChoosable(const std::string& path)
{
    if (path.empty())
        return false;
    const QFileInfo info(PathToQString(path));
    return info.isDir() && !info.isSymLink();
}

std::string CFolderBrowseDlg::GetSelectedPath() const
{
    const QModelIndex current = m_pTree->currentIndex();
    return current.isValid() ? QStringToPath(m_pModel->filePath(current)) : std::string();
}

void CFolderBrowseDlg::SelectPath(const std::string& path)
{
    const QModelIndex index = m_pModel->index(PathToQString(path));
    if (!index.isValid())
        return;
    m_pTree->setCurrentIndex(index);
    m_pTree->scrollTo(index);
}

void CFolderBrowseDlg::OnSelectionChanged()
{
    const std::string path = GetSelectedPath();
    m_pOk->setEnabled(IsChoosable(path));
    if (m_pEdit && !m_typing)
        m_pEdit->setText(PathToQString(path));
}

void CFolderBrowseDlg::OnEditTyped()
{
    // A typed folder that exists becomes the selection; anything else leaves
    // nothing to confirm.
    const std::string typed = QStringToPath(m_pEdit->text());
    const QModelIndex index = IsChoosable(typed) ? m_pModel->index(PathToQString(typed)) : QModelIndex();
    m_typing = true;
    m_pTree->setCurrentIndex(index);
    if (index.isValid())
        m_pTree->scrollTo(index);
    m_typing = false;
    m_pOk->setEnabled(index.isValid());
}

void CFolderBrowseDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Layout();
}

void CFolderBrowseDlg::Layout()
{
    const int right = width() - kMarginPx;
    const int bottom = height() - kMarginPx;
    const QSize button = m_pCancel->size();
    m_pCancel->move(right - button.width(), bottom - button.height());
    m_pOk->setGeometry(m_pCancel->x() - kMarginPx - button.width(), m_pCancel->y(), button.width(),
                       button.height());
    int treeTop = kMarginPx;
    if (m_pEdit) {
        const int editHeight = m_pEdit->sizeHint().height();
        m_pEdit->setGeometry(kMarginPx, kMarginPx, right - kMarginPx, editHeight);
        treeTop = kMarginPx + editHeight + 5;
    }
    m_pTree->setGeometry(kMarginPx, treeTop, right - kMarginPx,
                         std::max(0, m_pCancel->y() - kMarginPx - treeTop));
}
