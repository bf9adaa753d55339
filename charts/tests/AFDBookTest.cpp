// Airport/facility directory books: new and old indexes, page numbering with
// and without a page list, and damaged indexes.

#include "AFDBookList.h"

#include "ChartFileWriter.h"
#include "FileException.h"
#include "FilledImage.h"
#include "ScratchFolder.h"

#include <memory>

namespace {

class AFDBook : public ScratchFolderTest {
protected:
    // Three pages; the airports on pages 2, 0 and 1.
    void WriteBook(bool newIndex, int version, const std::string& folder = "AFD/NW")
    {
        WriteDirectoryBook(FolderAt(folder), "NW", newIndex, version,
                           {{"SEA", "SEATTLE-TACOMA", 2}, {"PAE", "PAINE", 0}, {"BFI", "BOEING", 1}},
                           {&page0, &page1, &page2});
    }

    static int Colour(const std::unique_ptr<CGDImage>& page) { return page ? page->GetPixel(1, 1) : -1; }

    CFilledImage page0{8, 8, 0x000010};
    CFilledImage page1{8, 8, 0x000011};
    CFilledImage page2{8, 8, 0x000012};
};

TEST_F(AFDBook, BookWithAPageListLeafsThroughItsPages)
{
    WriteBook(true, 2);
    CAFDBookList books;
    books.LoadBooks(FolderAt(""));
    ASSERT_EQ(books.GetSize(), 0);   // a ".HDR2" alone names no book

    WriteBook(false, 2);
    books = CAFDBookList();
    books.LoadBooks(FolderAt(""));
    ASSERT_EQ(books.GetSize(), 1);
    const CAFDBook& book = books.GetBook(0);
    EXPECT_EQ(book.GetAirportName(0), "SEATTLE-TACOMA");   // from the ".HDR2"
    EXPECT_EQ(books.GetPageCount(0), 3);
    EXPECT_EQ(books.FindBookForAirport("PAE"), 0);
    EXPECT_EQ(books.FindBookForAirport("pae"), -1);
    EXPECT_EQ(books.FindAirportInBook(0, "SEA"), 2);
    EXPECT_EQ(books.GetAirportPage(0, 1), 0);
    EXPECT_EQ(Colour(std::unique_ptr<CGDImage>(books.LoadPage(0, 0))), 0x000010);
    EXPECT_EQ(Colour(std::unique_ptr<CGDImage>(books.LoadPage(0, 2))), 0x000012);
    EXPECT_EQ(books.LoadPage(0, 3), nullptr);
    EXPECT_EQ(books.LoadPage(0, -1), nullptr);
}

TEST_F(AFDBook, BookWithoutAPageListHasAPagePerAirport)
{
    WriteBook(false, 1);
    CAFDBook book;
    ASSERT_TRUE(book.Load(FolderAt("AFD/NW"), "NW"));
    EXPECT_FALSE(book.HasPageList());
    EXPECT_EQ(book.GetPageCount(), 3);
    EXPECT_EQ(book.FindAirportPage("BFI"), 2);
    EXPECT_EQ(book.GetAirportPage(2), -1);
    EXPECT_EQ(book.GetAirportName(0), "");   // an old index names nothing
    // Page n is airport n's page.
    EXPECT_EQ(Colour(std::unique_ptr<CGDImage>(book.LoadPage(0))), 0x000012);
    std::filesystem::remove(At("AFD/NW/NW.DAT"));
    EXPECT_THROW(book.LoadPage(1), CFileException);
}

TEST_F(AFDBook, ShortNewIndexFallsBackToTheOldOneAlone)
{
    WriteBook(false, 1);
    WriteBook(true, 2);
    const std::string newIndex = ReadWholeFile(At("AFD/NW/NW.HDR2"));
    // Cut inside the page list, after every airport was read.
    WriteWholeFile(At("AFD/NW/NW.HDR2"), newIndex.substr(0, newIndex.size() - 6));
    CAFDBook book;
    ASSERT_TRUE(book.Load(FolderAt("AFD/NW"), "NW"));
    EXPECT_EQ(book.GetAirportCount(), 3);
    EXPECT_FALSE(book.HasPageList());

    std::string oldIndex = ReadWholeFile(At("AFD/NW/NW.HDR"));
    oldIndex[106 + 4] = 0x40;   // more airports than the file holds
    WriteWholeFile(At("AFD/NW/NW.HDR"), oldIndex);
    CAFDBook broken;
    EXPECT_FALSE(broken.Load(FolderAt("AFD/NW"), "NW"));
    EXPECT_EQ(broken.GetAirportCount(), 0);
}

} // namespace
