#pragma once
// An empty resizable dialog with a Close button in its bottom-right corner,
// made without a dialog template: the base of windows that draw or build
// their own content. It runs modally or as a modeless window without a parent.

#include "Dialog.h"

class QPushButton;

class CSEDialogEx : public CDialog {
public:
    // The Close button keeps these margins from the right and bottom edges.
    static constexpr int kButtonWidth = 100;
    static constexpr int kButtonHeight = 30;
    static constexpr int kRightMargin = 10;
    static constexpr int kBottomMargin = 5;

    explicit CSEDialogEx(QWidget* parent = nullptr);

    // Creates the window with a maximise box; shown when show is true. It
    // does not hold the program open once the main window has closed.
    void ShowModeless(bool show);

protected:
    void OnInitDialog() override;
    // Close ends the dialog with result 0.
    void OnCancel() override { EndDialog(0); }
    void resizeEvent(QResizeEvent* event) override;
    // Places and sizes the window in dialog units of its font.
    void SetTemplateGeometry(int x, int y, int width, int height);

private:
    void LayOutButton();

    QPushButton* m_pClose = nullptr;
};
