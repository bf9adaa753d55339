#pragma once
// The layer choices of every zoom level of a map, level 1 first, and three
// switches that hold for all levels. Stored as the element "Nav".

#include "CoreList.h"

class CMapPrefs;
class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CMapPrefsList : public CCoreList {
public:
    // Levels 1 to count with their defaults. Like every list it does not
    // delete its levels when destroyed: owners use SafeDeleteList.
    explicit CMapPrefsList(int count);

    // The level, 1-based; null for a level the list does not have.
    CMapPrefs* GetLevelPrefs(int level) const;

    // The two tool-tip switches back to on ("Orient" keeps its value) and
    // every level's navigation layers to their defaults.
    void ResetNavDefaults();
    void ResetAirspaceDefaults();

    // "Nav" under the display element. Reading never adds or drops levels; a
    // missing "Nav" keeps everything as it is.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* displayElement);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* displayElement) const;

    // Makes every level a copy of the other list's: the levels both lists
    // have are copied in place, so a level object taken before stays valid;
    // levels beyond the other's count are deleted, missing ones added.
    void CopyFrom(const CMapPrefsList& other);

    int GetNavToolTip() const { return m_navToolTip; }
    void SetNavToolTip(int value) { m_navToolTip = value; }
    int GetAptToolTip() const { return m_aptToolTip; }
    void SetAptToolTip(int value) { m_aptToolTip = value; }
    int GetOrient() const { return m_orient; }
    void SetOrient(int value) { m_orient = value; }

private:
    int m_navToolTip = 1;
    int m_aptToolTip = 1;   // airport diagrams in airport tool tips
    int m_orient = 1;
};
