#pragma once
// The base of every pane built from a dialog template: a modeless dialog
// living as a child of its split window, without caption or border. Like the
// window panes it keeps the trip and pending DUATS commands and receives the
// application-wide events.

#include "AppNotifyReceiver.h"
#include "SplitPaneData.h"
#include "Types.h"

#include <QDialog>

class QKeyEvent;

class CSplitDialog : public QDialog, public CAppNotifyReceiver, public CSplitPaneData {
public:
    CSplitDialog(UINT templateId, QWidget* parent);

    // Makes the dialog a modeless child of parent (the split window).
    void Create(UINT templateId, QWidget* parent);
    UINT GetTemplateId() const { return m_nTemplateId; }

protected:
    // Escape stays with the window the pane is laid in: a hidden pane would
    // leave its split window with a hole.
    void keyPressEvent(QKeyEvent* event) override;

private:
    UINT m_nTemplateId;
};
