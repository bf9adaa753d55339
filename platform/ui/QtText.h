#pragma once
// Crossings between the program's text and Qt's. Program text is single-byte
// Windows-1252; file paths are the file system's bytes.

#include <QString>

#include <string>

QString ToQString(const std::string& text);
// Characters with no Windows-1252 byte become '?'.
std::string FromQString(const QString& text);

QString PathToQString(const std::string& path);
std::string QStringToPath(const QString& path);
