#pragma once
// The map as a one-page PDF (Print Preview's chart page): the title "Chart"
// over the map picture, fitted into the page's box of 1000 x 1100 pixels,
// framed in black and placed as a JPEG.

#include <string>

class CGDImage;

// Writes the page to path, replacing an existing file; with no picture (or an
// empty one) the page holds only the title. Throws CFileException when the
// file cannot be written.
void WriteMapPdfPage(const std::string& path, const CGDImage* snapshot);
