// View scripts: which item the elapsed seconds reach, and the script file.

#include "ScratchFolder.h"
#include "ViewScriptCtrl.h"
#include "ViewScriptItem.h"
#include "ViewScriptList.h"

#include <string>
#include <vector>

namespace {

// Each test builds its lists and files under the scratch folder supplied by the base fixture.
class ViewScriptTest : public ScratchFolderTest {
protected:
    // The caller owns the returned list: the file test holds it in a unique_ptr, and the tick test
    // deletes its first list by hand.
    CViewScriptList* Script(const std::vector<CViewScriptItem>& items)
    {
        auto* script = new CViewScriptList(FolderAt(""));
        // Add takes a pointer, so each item is copied to the heap; the vector passed in is gone
        // once the calling statement ends.
        for (const CViewScriptItem& item : items)
            script->Add(new CViewScriptItem(item));
        return script;
    }
};

TEST_F(ViewScriptTest, ElapsedSecondsPickTheItemAndWrapAfterTheLast)
{
    CViewScriptCtrl ctrl;
    EXPECT_EQ(ctrl.CurrentItem(), nullptr) << "no script";
    ctrl.SetScript(Script({{5, 0, 1, 0}, {10, 2, 3, 1}, {5, 4, 0, 0}}));
    CViewScriptList* script = ctrl.GetScript();
    // Indexed by elapsed second. Durations of 5, 10 and 5 put the changes at 5 and 15, and a
    // boundary second belongs to the later item: second 5 already expects item 1.
    const std::vector<int> expected = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    for (int second = 0; second < 20; ++second) {
        // The item is read before Tick, so the loop counter equals the elapsed time, and pointers
        // are compared, so a copy of the item would fail.
        EXPECT_EQ(ctrl.CurrentItem(), script->GetItem(expected[size_t(second)])) << second;
        ctrl.Tick();
    }
    EXPECT_EQ(ctrl.GetElapsed(), 20);
    // The order of these checks matters. Elapsed is still 20 just before this call and 0 just
    // after, so asking for the item past the end is itself what rewinds the count.
    EXPECT_EQ(ctrl.CurrentItem(), nullptr) << "past the end";
    EXPECT_EQ(ctrl.GetElapsed(), 0);
    EXPECT_EQ(ctrl.CurrentItem(), script->GetItem(0)) << "and round again";

    ctrl.SetScript(Script({{0, 0, 0, 0}, {0, 2, 0, 0}}));
    // The replaced list is deleted only after SetScript has pointed the control at the new one.
    delete script;
    EXPECT_EQ(ctrl.CurrentItem(), nullptr) << "items of no duration are never current";
}

TEST_F(ViewScriptTest, TheFileKeepsEveryItemAndReadsMissingValuesAsZero)
{
    const std::string path = At("script.xml");
    std::unique_ptr<CViewScriptList> written(Script({{5, 0, 7, 1}, {10, 2, 3, 2}, {30, 5, 0, 0}}));
    ASSERT_TRUE(written->Save(path));
    const std::string text = ReadWholeFile(path);
    EXPECT_NE(text.find("<ScriptSize>3</ScriptSize>"), std::string::npos) << text;
    // Element names count from zero, so Item2 is the third item.
    EXPECT_NE(text.find("<Item2>"), std::string::npos) << text;

    CViewScriptList read(FolderAt(""));
    read.Load(path);
    EXPECT_EQ(read.GetPath(), path);
    ASSERT_EQ(read.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        const CViewScriptItem *a = written->GetItem(i), *b = read.GetItem(i);
        EXPECT_EQ(std::tie(a->m_nDuration, a->m_nTabId, a->m_nZoom, a->m_nFocus),
                  std::tie(b->m_nDuration, b->m_nTabId, b->m_nZoom, b->m_nFocus))
            << i;
    }

    // A size of four with no fourth item: the last reads as all zeros.
    WriteWholeFile(path, "<?xml version=\"1.0\"?><ViewScript><ScriptSize>4</ScriptSize>"
                         "<Item0><Duration>5</Duration><TabID>2</TabID></Item0></ViewScript>");
    CViewScriptList short4(FolderAt(""));
    short4.Load(path);
    // The size follows ScriptSize, not the number of item elements, of which this file has one.
    ASSERT_EQ(short4.GetSize(), 4);
    EXPECT_EQ(short4.GetItem(0)->m_nTabId, 2);
    EXPECT_EQ(short4.GetItem(0)->m_nZoom, 0);
    EXPECT_EQ(short4.GetItem(3)->m_nDuration, 0);
}

TEST_F(ViewScriptTest, MissingMalformedOrOversizedFilesGiveAnEmptyScript)
{
    CViewScriptList script(FolderAt("docs"));
    EXPECT_EQ(script.GetPath(), FolderAt("docs") + "ViewScript\\ViewScript.xml");
    // The first text breaks off inside a closing tag. The second is well-formed but claims two
    // billion items, which must be refused rather than allocated.
    for (const std::string& text : {std::string("<ViewScript><ScriptSize>2</Scr"),
                                    std::string("<ViewScript><ScriptSize>2000000000</ScriptSize></ViewScript>")}) {
        WriteWholeFile(root / "bad.xml", text);
        script.Load(At("bad.xml"));
        EXPECT_EQ(script.GetSize(), 0) << text;
    }
    script.Load(At("missing.xml"));
    EXPECT_EQ(script.GetSize(), 0);
}

} // namespace
