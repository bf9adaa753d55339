#pragma once
// The briefing text as a PDF: one line of the text per line of the page in
// 10-point Courier, pages added as the lines run down past the bottom margin.

#include <string>

// Writes the file; throws CFileException when it cannot be written.
void WriteBriefingPdf(const std::string& text, const std::string& path);
