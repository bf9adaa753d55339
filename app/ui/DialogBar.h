#pragma once
// A small tool window of the main frame that floats above it and draws its
// own content: made from an empty dialog template of a given size, titled,
// and placed where its owner says. Hiding or showing it is the owner's.

#include "Types.h"

#include <QWidget>

class CDialogBar : public QWidget {
public:
    CDialogBar() = default;

    // Makes the window a tool window of parent with the template's size in
    // dialog units; the template id is its control id.
    void Create(QWidget* parent, UINT templateId, int widthDlu, int heightDlu);
    void SetTitle(const char* title);
    // Puts the window's frame at the screen point, moved just enough to lie
    // on a screen when the point would leave part of it off every screen.
    void FloatAt(int x, int y);
    UINT GetDlgCtrlID() const { return m_nTemplateId; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    UINT m_nTemplateId = 0;
};
