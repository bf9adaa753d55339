#pragma once
// The cockpit's number pad: an edit field over large keys 0 to 9, CLR and
// BKSP, three keys wide and four rows high.

#include "InFlightKeyPad.h"

class CInFlightNumpad : public CInFlightKeyPad {
public:
    static constexpr int kFirstDigit = kFirstKey;

    explicit CInFlightNumpad(QWidget* parent);
};
