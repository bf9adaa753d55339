#pragma once
// The cockpit's keyboard for identifiers: an edit field over the digits, the
// letters in the usual rows, CLR, SPACE and BKSP.

#include "InFlightKeyPad.h"

class CInFlightKeyboard : public CInFlightKeyPad {
public:
    explicit CInFlightKeyboard(QWidget* parent);
};
