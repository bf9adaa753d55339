#pragma once
// The panes of the page tabs whose own windows have not arrived yet. Each is
// a small pane of the right family and name that shows its name, so every
// tab already builds its panel; a pane's own class replaces its line here
// when it arrives.

#include "SplitBaseWnd.h"
#include "SplitDialog.h"

#include <QString>

// A dialog pane that shows only its class name.
class CPlaceholderDialog : public CSplitDialog {
public:
    CPlaceholderDialog(const char* className, UINT templateId, QWidget* parent);
};

// A window pane that shows only its class name.
class CPlaceholderWnd : public CSplitBaseWnd {
public:
    explicit CPlaceholderWnd(const char* className);
};

#define QZ_PLACEHOLDER_DIALOG(name)                                                           \
    class name : public CPlaceholderDialog {                                                  \
    public:                                                                                   \
        name(UINT templateId, QWidget* parent) : CPlaceholderDialog(#name, templateId, parent) {} \
    }
#define QZ_PLACEHOLDER_WND(name)                       \
    class name : public CPlaceholderWnd {              \
    public:                                            \
        name() : CPlaceholderWnd(#name) {}             \
    }

QZ_PLACEHOLDER_WND(CTabBrowserLeftPane);
QZ_PLACEHOLDER_DIALOG(CTabBrowserRightPane);
QZ_PLACEHOLDER_WND(CTabUpdaterPane);

#undef QZ_PLACEHOLDER_DIALOG
#undef QZ_PLACEHOLDER_WND
