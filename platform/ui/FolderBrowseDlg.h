#pragma once
// The folder picker's window: a tree of the file system's folders, rooted
// where the caller asks, with OK and Cancel in the bottom-right corner and,
// when asked for, an edit box above the tree that shows the chosen folder and
// takes a typed one. OK is offered only for a folder that exists and is not a
// link to another place.

#include <QDialog>

#include <string>

class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

class CFolderBrowseDlg : public QDialog {
public:
    static constexpr int kMarginPx = 10;
    // What the window grows by over the tree's own size: the width always,
    // the height without and with the edit box (plus its height).
    static constexpr int kExtraWidthPx = 40;
    static constexpr int kExtraHeightPx = 30;
    static constexpr int kExtraHeightWithEditPx = 35;

    // An empty root shows the whole file system; an empty start selects
    // nothing.
    CFolderBrowseDlg(QWidget* owner, const std::string& root, const std::string& start, bool withEditBox);

    // The chosen folder, empty when none is.
    std::string GetSelectedPath() const;
    // Selects that folder in the tree (and the edit box shows it).
    void SelectPath(const std::string& path);

    QTreeView* GetTree() const { return m_pTree; }
    QLineEdit* GetEdit() const { return m_pEdit; }
    QPushButton* GetOkButton() const { return m_pOk; }
    QPushButton* GetCancelButton() const { return m_pCancel; }

    // A folder OK takes: it exists and is no link.
    static bool IsChoosable(const std::string& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void OnSelectionChanged();
    void OnEditTyped();

    QFileSystemModel* m_pModel;
    QTreeView* m_pTree;
    QLineEdit* m_pEdit;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    // The selection follows the edit box: the box keeps what was typed.
    bool m_typing = false;
    // The view keeps the chosen folder in sight until the pilot scrolls.
    bool m_following = true;
};
