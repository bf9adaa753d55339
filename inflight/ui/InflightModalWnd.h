#pragma once
// A tile shown over the whole in-flight window instead of inside a page: a
// one-tile page of the window's tile type and a touch "Close" button. The
// nearest and direct-to windows are of this kind; they are kept and only
// hidden and shown again.

#include "TileWindow.h"
#include "TouchLayout.h"

#include <QWidget>

#include <functional>
#include <memory>

class CButtonEx;
class CTilePage;

class CInflightModalWnd : public QWidget, public CTileHost {
public:
    static constexpr int kCloseId = 1002;

    // onClose asks the in-flight window to close this window; it is called
    // after the Close button's own handling is over, and must not delete the
    // window at once (deleteLater does).
    CInflightModalWnd(QWidget* parent, int tileType, std::function<void()> onClose);
    ~CInflightModalWnd() override;

    virtual void OnAppNotify(int code, void* data);
    int GetTileType() const { return m_type; }
    CTilePage* GetPage() const { return m_pPage.get(); }
    CButtonEx* GetCloseButton() const { return m_pClose; }

    CTileWindow* CreateTileWindow() override;

protected:
    // The page's tile value, handed to the tile's window.
    CInflightModalWnd(QWidget* parent, int tileType, int tileValue, std::function<void()> onClose);
    virtual SModalLayout Place(int width, int height) const { return LayOutModal(width, height); }
    void RecalcLayout();
    // Asks the owner to close this window once the current event is over.
    void RequestClose();

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_type;
    std::function<void()> m_onClose;
    CButtonEx* m_pClose;
    std::unique_ptr<CTilePage> m_pPage;
};
