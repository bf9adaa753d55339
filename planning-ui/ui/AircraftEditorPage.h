#pragma once
// A page of the aircraft editor: a child dialog without caption over the
// editor's working copy of the profile. A cancel command inside a page never
// closes it; only the editor's own buttons end the editing.

#include "Dialog.h"

class CAircraft;

class CAircraftEditorPage : public CDialog {
public:
    CAircraftEditorPage(UINT templateId, CAircraft* workingCopy, QWidget* parent);

    // Fills the page's controls from the working copy once the editor opens.
    virtual void InitPage() = 0;

protected:
    void OnCancel() override {}
    void OnOK() override {}

    CAircraft* m_pAircraft;
};
