#pragma once
// The businesses a page lists (not owned), in picture-number order and then
// by name, and the HTML of the three ways the pages show them.

#include "SortedList.h"
#include "ZuriraZaruvFBO.h"

#include <string>
#include <vector>

class CFBOList : public CSortedList {
public:
    // pictureFolder holds "Services/ZuriraZaruv/Images/Locations/".
    explicit CFBOList(std::string pictureFolder) : m_strPictureFolder(std::move(pictureFolder)) {}
    CZuriraZaruvFBO* At(int index) const { return static_cast<CZuriraZaruvFBO*>(GetAt(index)); }
    int Compare(CObject* newItem, CObject* element) override;

    // Picture, bold name, line break, service line; then one line break when
    // single, else two.
    void AppendBlock(const CZuriraZaruvFBO& business, std::string& html, int single) const;
    // The business as running text.
    void AppendPrintBlock(const CZuriraZaruvFBO& business, std::string& html) const;
    // The running text of every business; returns their count.
    int GetPrintText(std::string& html) const;
    // Two columns of blocks, the first half on the left.
    void GetOffFieldHtml(std::string& html) const;
    // The clickable entry of the business; returns its (escaped) service line.
    std::string GetOnFieldEntry(int index, const CZuriraZaruvFBO& business, std::string& html) const;
    // Two columns of entries; the service line of business i goes to lines[i].
    void GetOnFieldHtml(std::string& html, std::vector<std::string>& lines) const;

private:
    std::string Picture(const CZuriraZaruvFBO& business, const char* close) const;

    std::string m_strPictureFolder;
};
