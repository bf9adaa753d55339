/*
 * Sets up the shared pad with ten digits and no space.
 */
#include "InFlightNumpad.h"

#include "TouchLayout.h"

CInFlightNumpad::CInFlightNumpad(QWidget* parent) : CInFlightKeyPad(parent, "1234567890", false, NumpadKeyRects) {}
