/*
 * Sets up the shared pad with digits, letters and a space key.
 */
#include "InFlightKeyboard.h"

#include "TouchLayout.h"

CInFlightKeyboard::CInFlightKeyboard(QWidget* parent)
    : CInFlightKeyPad(parent, "1234567890QWERTYUIOPASDFGHJKLZXCVBNM", true, KeyboardKeyRects)
{
}
