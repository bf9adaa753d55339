#pragma once
// A cockpit page whose whole content is one window: the page makes the
// window, shows it, keeps it filling the tile and hands it the page's
// notifications when the window takes them. The pages that host one window
// are thin classes over this, each with its own block kind and accessor.

#include "TileDialog.h"

#include <concepts>

template <class Window>
class CSingleWindowPage : public CTileDialog {
public:
    void OnAppNotify(int code, void* data) override
    {
        if constexpr (requires(Window* window) { window->OnAppNotify(code, data); })
            m_pWindow->OnAppNotify(code, data);
    }
    void RecalcLayout() override { m_pWindow->setGeometry(rect()); }

protected:
    // make(page) creates the window as a child of the page and readies it;
    // the page then fits and shows it.
    template <std::invocable<QWidget*> Make>
    CSingleWindowPage(QWidget* parent, Make make) : CTileDialog(parent), m_pWindow(make(this))
    {
        m_pWindow->setGeometry(rect());
        m_pWindow->show();
    }
    explicit CSingleWindowPage(QWidget* parent)
        : CSingleWindowPage(parent, [](QWidget* page) { return new Window(page); })
    {
    }

    Window* Hosted() const { return m_pWindow; }
    void resizeEvent(QResizeEvent*) override { RecalcLayout(); }

private:
    Window* const m_pWindow;
};
