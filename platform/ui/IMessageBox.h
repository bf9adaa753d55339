#pragma once
// Message boxes behind one small interface, so that every window asks the
// user the same way and tests can answer in the user's place.

#include "Types.h"

#include <string>
#include <vector>

// A box type is one button set, optionally one icon and one default button.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONMASK = 0xF0;
constexpr UINT MB_DEFMASK = 0xF00;

// The button that closed a box (OK and Cancel also end modal dialogs).
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class IMessageBox {
public:
    virtual ~IMessageBox() = default;

    // Shows text under caption with the buttons, icon and default button of
    // type and waits for the answer: the button chosen, 0 when no box could be shown.
    virtual int Show(const std::string& text, const std::string& caption, UINT type) = 0;
};

// The buttons of a box type, left to right; an unknown button set shows OK.
std::vector<int> MessageBoxButtons(UINT type);
// The button that Enter chooses: the one MB_DEFBUTTONn names, else the first.
int MessageBoxDefaultButton(UINT type);
