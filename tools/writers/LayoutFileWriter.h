#pragma once
// The navigation files whose layout is their own, each built from one source
// table by its writer: "obstacles" ("dof.dat"), "airways" ("airway.dat"),
// "suas" ("suas.dat") and "term" ("term.dat").

#include "CsvTable.h"
#include "LittleEndian.h"

#include <cstdint>
#include <string>

// False, with the reason in error, for an unknown layout or a table its
// writer refuses.
bool BuildLayoutFile(const std::string& layout, const SCsvTable& table, std::int32_t leadingWord,
                     std::int32_t cycle, Bytes& content, std::string& error);
