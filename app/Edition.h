#pragma once
// The edition the program runs as. One executable serves every edition; the
// code is fixed once during start-up and only read afterwards.
//
//   40 Aurifal (the base edition), 41 Aurifal Plus, 42 Mapcrate Professional,
//   and 42 in the portable layout, which runs as Tallyfob.
//
// A code below 40 takes the base edition's template and title and none of
// the behaviours reserved for 40, 41 or 42.

#include <string>

constexpr int EDITION_AURIFAL = 40;
constexpr int EDITION_AURIFAL_PLUS = 41;
constexpr int EDITION_MAPCRATE_PRO = 42;

extern int g_nEdition;

// What an edition brings with it: its document template (and the menu and
// accelerator resources of the same number) and its title.
struct SEditionInfo {
    int templateId;
    const char* title;
    // Fields separated by "\n": window title, document name, file-new name,
    // filter name, extension, file type id, file type name.
    const char* documentTemplate;
    // The Help menu's About entry, named for the edition.
    const char* aboutMenuText;
};

// The code from the command line's product number (-1 when none was given)
// and the layout: 40 unless a number of 1 or more was given; above 42 falls
// back to 40; the portable layout is always 42.
int FixEdition(int productNumber, bool portable);

// The template and title of a code (portable: the Tallyfob ones for 42).
const SEditionInfo& GetEditionInfo(int edition, bool portable);

// One field of a document template text, empty when there are fewer fields.
std::string GetTemplateField(const char* documentTemplate, int field);
