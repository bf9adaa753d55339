#include "AppDataPaths.h"
#include "DirectoryLocPrefs.h"
#include "PlainLanguagePrefs.h"
#include "ScratchFolder.h"
#include "GroupXmlSupport.h"
#include "SubscriptionPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// An installed folder set in a scratch folder.
class DirectoryLocPrefsTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        fs::create_directories(root / "bin");
        fs::create_directories(root / "volume");
        m_folders = std::make_unique<CAppDataPaths>("qzengine.exe", Sources());
    }
    SAppFolderSources Sources() const
    {
        SAppFolderSources sources;
        sources.workingDirectory = At("bin");
        sources.programFilePath = At("bin/qzengine.exe");
        sources.volumeRoot = At("volume");
        sources.userDataFolder = At("share");
        sources.userDocumentsFolder = At("Documents");
        return sources;
    }
    std::unique_ptr<CAppDataPaths> m_folders;
};

TEST_F(DirectoryLocPrefsTest, DefaultsComeFromTheFolderSet)
{
    CDirectoryLocPrefs prefs(*m_folders);
    EXPECT_EQ(prefs.GetDataPath(), m_folders->GetDataDefaultPath());
    EXPECT_EQ(prefs.GetDocumentPath(), m_folders->GetDocumentDefaultPath());
    ASSERT_FALSE(prefs.GetDataPath().empty());

    ReadGroup(prefs, PrefsDoc("<Other/>"));
    EXPECT_EQ(prefs.GetDataPath(), m_folders->GetDataDefaultPath());
}

TEST_F(DirectoryLocPrefsTest, MissingOrEmptyKeysGoBackToTheDefaultPath)
{
    CDirectoryLocPrefs prefs(*m_folders);
    prefs.SetDataPath("/elsewhere/data/");
    prefs.SetDocumentPath("/elsewhere/docs/");
    ReadGroup(prefs, PrefsDoc("<Group><DataPath></DataPath><DocumentPath>/no/such/folder/</DocumentPath></Group>"));
    EXPECT_EQ(prefs.GetDataPath(), m_folders->GetDataDefaultPath());
    EXPECT_EQ(prefs.GetDocumentPath(), "/no/such/folder/");

    ReadGroup(prefs, PrefsDoc("<Group/>"));
    EXPECT_EQ(prefs.GetDocumentPath(), m_folders->GetDocumentDefaultPath());
}

TEST_F(DirectoryLocPrefsTest, RoundTripCopyAndHandOverToTheFolderSet)
{
    CDirectoryLocPrefs prefs(*m_folders);
    prefs.SetDataPath(At("moved/data & charts") + "/");
    prefs.SetDocumentPath(At("moved/docs") + "/");
    EXPECT_NE(WriteGroup(prefs).find("<Group>\r\n<DataPath>" + At("moved/data &amp; charts") +
                                     "/</DataPath>\r\n<DocumentPath>" + At("moved/docs") +
                                     "/</DocumentPath>\r\n</Group>"),
              std::string::npos);
    CDirectoryLocPrefs fresh(*m_folders);
    ExpectRoundTrip(prefs, fresh);

    CDirectoryLocPrefs copy(*m_folders);
    copy.CopyFrom(prefs);
    EXPECT_EQ(copy.GetDataPath(), prefs.GetDataPath());
    EXPECT_EQ(copy.GetDocumentPath(), prefs.GetDocumentPath());
    copy.SetDefaults();
    EXPECT_EQ(copy.GetDataPath(), m_folders->GetDataDefaultPath());

    // Handed over where the folders are there.
    std::filesystem::create_directories(At("moved/data & charts"));
    std::filesystem::create_directories(At("moved/docs"));
    m_folders->SetFromPrefs(prefs);
    EXPECT_EQ(m_folders->GetDataPath(), prefs.GetDataPath());
    EXPECT_EQ(m_folders->GetDownloadPath(), prefs.GetDataPath());
    EXPECT_EQ(m_folders->GetDocumentPath(), prefs.GetDocumentPath());
}

TEST_F(DirectoryLocPrefsTest, ADataRootNamedForTheRunIsNeverSavedAsThePilotsChoice)
{
    // Saved as the data folder, a QZ_DATA_ROOT tree (scripts/run.sh's) made
    // the next ordinary start move the pilot's data into it.
    SAppFolderSources sources = Sources();
    sources.dataRoot = At("sample");
    const CAppDataPaths namedForTheRun("qzengine.exe", sources);
    ASSERT_EQ(namedForTheRun.GetDataPath(), At("sample") + "/");

    CDirectoryLocPrefs prefs(namedForTheRun);
    EXPECT_EQ(WriteGroup(prefs).find("sample"), std::string::npos);
    CDirectoryLocPrefs nextStart(*m_folders);
    ExpectRoundTrip(prefs, nextStart);
    m_folders->SetFromPrefs(nextStart);
    EXPECT_EQ(m_folders->GetDataPath(), m_folders->GetDataDefaultPath());
}

TEST(SubscriptionPrefs, ReadsWritesAndCopiesTheSwitch)
{
    CSubscriptionPrefs prefs;
    EXPECT_EQ(prefs.GetAutoDownload(), 0);
    ReadGroup(prefs, PrefsDoc("<Group><AutoDownload></AutoDownload></Group>"));
    EXPECT_EQ(prefs.GetAutoDownload(), 0);
    ReadGroup(prefs, PrefsDoc("<Group><AutoDownload>1</AutoDownload></Group>"));
    EXPECT_EQ(prefs.GetAutoDownload(), 1);
    EXPECT_NE(WriteGroup(prefs).find("<Group>\r\n<AutoDownload>1</AutoDownload>\r\n</Group>"), std::string::npos);
    ExpectRoundTrip(prefs);

    CSubscriptionPrefs copy;
    copy.CopyFrom(prefs);
    EXPECT_EQ(copy.GetAutoDownload(), 1);
}

TEST(PlainLanguagePrefs, StartsEmptyAndCopiesItsText)
{
    CPlainLanguagePrefs prefs;
    EXPECT_EQ(prefs.GetText(), "");
    prefs.SetText("KDEN direct KCOS then V81");
    CPlainLanguagePrefs copy;
    copy.CopyFrom(prefs);
    EXPECT_EQ(copy.GetText(), "KDEN direct KCOS then V81");
}

} // namespace
