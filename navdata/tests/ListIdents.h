#pragma once
// The idents of the waypoints a list holds, which most list tests compare.

#include <string>
#include <vector>

class CCoreList;

// Idents of the waypoints of a list, which are deleted.
std::vector<std::string> TakeIdents(CCoreList& list);

// The same of a result list, which is deleted too; no list has none.
std::vector<std::string> Idents(CCoreList* list);
