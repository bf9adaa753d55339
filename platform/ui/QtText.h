#pragma once
// Crossings between the program's text and Qt's. Program text is single-byte
// Windows-1252; file paths are the file system's bytes.

#include <QString>

#include <string>
#include <vector>

QString ToQString(const std::string& text);
// Characters with no Windows-1252 byte become '?'.
std::string FromQString(const QString& text);
// The characters of text that have no Windows-1252 byte, each once, in the
// order they first come.
std::vector<char32_t> CharactersWithoutAByte(const QString& text);

QString PathToQString(const std::string& path);
std::string QStringToPath(const QString& path);
