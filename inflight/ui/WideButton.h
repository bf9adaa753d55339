#pragma once
// The cockpit's wide touch key: a one-button host drawn on the wide key face
// with a white caption, named after its caption.

class CButtonEx;
class QWidget;

CButtonEx* MakeWideButton(QWidget* parent, int id, const char* caption);
