#pragma once
// Glyph widths of the standard Helvetica font in thousandths of the font
// size, indexed by the Windows-1252 character code (the code page our texts
// are in). Control codes measure as a blank; unassigned codes as a bullet.

extern const int g_aHelveticaWidths[256];
