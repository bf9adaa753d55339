#pragma once
// The idents of the waypoints a list holds, which most list tests compare.

#include <string>
#include <vector>

class CCoreList;

// Idents of the waypoints of a list, which are deleted.
std::vector<std::string> TakeIdents(CCoreList& list);

// The same of the list a lookup made, which is deleted too; a lookup that
// made no list fails the test.
std::vector<std::string> Idents(CCoreList* list);
