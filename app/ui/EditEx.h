#pragma once
// A one-line edit box that tells its owner when Enter is typed, through
// OnEnter, instead of letting the dialog's default button take the key.

#include <QLineEdit>

class CEditEx : public QLineEdit {
public:
    explicit CEditEx(QWidget* parent = nullptr) : QLineEdit(parent) {}

protected:
    // Does nothing here; the boxes that act on Enter override it.
    virtual void OnEnter() {}
    void keyPressEvent(QKeyEvent* event) override;
};
