// The help window on the compiled help file: where it looks for the file, the default
// topic, the links between pages, a second request, and a file it cannot show.
#include "platform/chm_help_viewer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "platform/install_layout.h"

namespace tavro {
namespace {

// The built help file; the tests copy it into temporary folders rather than moving it.
const QString kBuiltHelpFile = QString::fromUtf8(TAVRO_HELP_FILE);
// The title of the contents page, used to recognise that page when it is shown.
const QString kContentsTitle = QStringLiteral("TAVRO-K9 ヘルプ 目次");
// The start of the note shown when the help cannot be displayed.
const QString kNotShown = QStringLiteral("ヘルプを表示できません");

// Link targets of the page a browser shows.
QStringList Links(const QTextDocument& document)
{
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && !links.contains(href)) links << href;
        }
    }
    return links;
}

class ChmHelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two temporary folders are made when the fixture is built. isValid is false if either
        // could not be created.
        ASSERT_TRUE(first.isValid() && second.isValid());
        ASSERT_TRUE(QFileInfo(kBuiltHelpFile).isFile()) << kBuiltHelpFile.toStdString();
    }

    // Copies the help file into the folder under kHelpFileName. QFile::copy returns false if a
    // file of that name is already there.
    bool PutHelpFile(const QTemporaryDir& folder, const QString& from = kBuiltHelpFile)
    {
        return QFile::copy(from, folder.filePath(kHelpFileName));
    }

    QTemporaryDir first;
    QTemporaryDir second;
};

TEST_F(ChmHelpViewerTest, TheFileIsLookedForInTheFoldersInOrder)
{
    QTemporaryDir empty;
    ASSERT_TRUE(PutHelpFile(first));
    ASSERT_TRUE(PutHelpFile(second));
    const QString inFirst = first.filePath(kHelpFileName);
    const QString inSecond = second.filePath(kHelpFileName);
    struct Case {
        const char* what;
        std::vector<QString> folders;
        QString name;
        QString found;
    };
    // The search goes through the folders in the given order and returns the first full path that
    // exists, or an empty string. A name that already contains a folder is returned as given, even
    // though that folder is not in the list.
    const Case cases[] = {
        {"a folder without it is passed over", {empty.path(), second.path()}, kHelpFileName, inSecond},
        {"the first folder holding it wins", {first.path(), second.path()}, kHelpFileName, inFirst},
        {"the order of the folders decides", {second.path(), first.path()}, kHelpFileName, inSecond},
        {"no folder holds it", {empty.path()}, kHelpFileName, QString()},
        {"a name with a folder is used as it is", {first.path()}, inSecond, inSecond},
        {"no name", {second.path()}, QString(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(FindHelpFile(c.folders, c.name), c.found) << c.what;

    // With no arguments the list is the working folder, then the program's folder, then the
    // installed data folder derived from the program's folder.
    const std::vector<QString> program = ProgramHelpFolders();
    ASSERT_EQ(program.size(), 3u);
    EXPECT_EQ(program[0], QDir::currentPath()) << "the working folder comes first";
    EXPECT_EQ(program[1], QCoreApplication::applicationDirPath());
    EXPECT_EQ(program[2], InstalledDataFolder(QCoreApplication::applicationDirPath()));
}

// An installation under any prefix: the help file in its data folder is found from a working
// folder without one; a copy in the working folder or beside the program still comes first.
TEST_F(ChmHelpViewerTest, TheInstalledHelpFileIsFoundRelativeToTheProgram)
{
    QTemporaryDir prefix;
    QTemporaryDir working;
    ASSERT_TRUE(prefix.isValid() && working.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString data = InstalledDataFolder(bin);
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(data));
    ASSERT_TRUE(data.startsWith(prefix.path() + "/")) << "data folder outside the prefix: " << data.toStdString();
    ASSERT_TRUE(QFile::copy(kBuiltHelpFile, QDir(data).filePath(kHelpFileName)));

    // Three stages, each adding a copy higher in the order. First only the data folder has the
    // file, then the program folder, then the working folder, and each time the highest copy must
    // be the one found.
    EXPECT_EQ(FindHelpFile(ProgramHelpFolders(working.path(), bin), kHelpFileName), QDir(data).filePath(kHelpFileName))
        << "not found in the installation";
    ASSERT_TRUE(QFile::copy(kBuiltHelpFile, QDir(bin).filePath(kHelpFileName)));
    EXPECT_EQ(FindHelpFile(ProgramHelpFolders(working.path(), bin), kHelpFileName), QDir(bin).filePath(kHelpFileName))
        << "the copy beside the program does not come first";
    ASSERT_TRUE(PutHelpFile(working));
    EXPECT_EQ(FindHelpFile(ProgramHelpFolders(working.path(), bin), kHelpFileName), working.filePath(kHelpFileName))
        << "the copy in the working folder does not come first";
}

// A screen's page is shown from its top; a page the file lacks shows the contents page.
TEST_F(ChmHelpViewerTest, OpensAtTheAskedPage)
{
    ASSERT_TRUE(PutHelpFile(first));
    // One viewer is reused for every case, so each case also checks that an earlier page does not
    // carry over.
    ChmHelpViewer viewer({first.path()});
    const struct {
        const char* page;
        const char* shown;
    } cases[] = {
        {"result.html", "/result.html"},
        {"scale_input.html", "/scale_input.html"},
        {"no_such_page.html", "/index.html"},
        {"../index.html", "/index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // A null parent, as every test here passes. The page asked for is turned into a path
        // inside the file; "../index.html" folds to "/index.html".
        viewer.ShowTopic(nullptr, kHelpFileName, QString::fromLatin1(c.page));
        ASSERT_NE(viewer.browser(), nullptr);
        EXPECT_EQ(viewer.browser()->source().path(), QString::fromLatin1(c.shown));
        // No back history, so each request starts a fresh history instead of adding to the
        // previous page's.
        EXPECT_FALSE(viewer.browser()->isBackwardAvailable());
        EXPECT_TRUE(viewer.window()->isVisible());
    }
}

TEST_F(ChmHelpViewerTest, OpensAtTheContentsPageAndFollowsEveryLinkInsideTheFile)
{
    ASSERT_TRUE(PutHelpFile(second));
    ChmHelpViewer viewer({first.path(), second.path()});
    // The window is only made on the first request.
    EXPECT_EQ(viewer.window(), nullptr);
    viewer.ShowDefaultTopic(nullptr, kHelpFileName);
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_TRUE(viewer.window()->isWindow());
    QTextBrowser* browser = viewer.browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source().path(), QStringLiteral("/index.html"));
    EXPECT_EQ(browser->documentTitle(), kContentsTitle);
    EXPECT_TRUE(viewer.window()->windowTitle().contains(kContentsTitle));

    const QStringList links = Links(*browser->document());
    ASSERT_GE(links.size(), 8);
    const QUrl contents = browser->source();
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        // Relative links are resolved against the contents page's URL.
        browser->setSource(contents.resolved(QUrl(link)));  // what a click on the link does
        EXPECT_FALSE(browser->documentTitle().isEmpty());
        // More than 200 characters of text shows that a real page was loaded, not an empty or
        // error page.
        EXPECT_GT(browser->toPlainText().size(), 200);
        EXPECT_TRUE(browser->isBackwardAvailable());
    }

    // Another request shows the contents page again, with no way back.
    viewer.ShowDefaultTopic(nullptr, kHelpFileName);
    // The second request reuses the same browser, which must be back on the contents page.
    EXPECT_EQ(browser->source().path(), QStringLiteral("/index.html"));
    EXPECT_EQ(browser->documentTitle(), kContentsTitle);
    EXPECT_FALSE(browser->isBackwardAvailable());
    EXPECT_EQ(viewer.window(), browser->window()) << "one window for every request";
}

TEST_F(ChmHelpViewerTest, AFileItCannotShowLeavesANoteAndALaterRequestFindsTheFile)
{
    // 2048 bytes of 'x': a file with the help file's extension that is not a help file.
    const QString notHelp = first.filePath(QStringLiteral("not-help.chm"));
    {
        QFile out(notHelp);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(2048, 'x'));
    }
    struct Case {
        const char* what;
        QString name;
    };
    const Case cases[] = {
        {"missing file", kHelpFileName},
        {"not a help file", notHelp},
    };
    // A fresh viewer for each case, so nothing found or failed earlier affects the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChmHelpViewer viewer({first.path(), second.path()});
        viewer.ShowDefaultTopic(nullptr, c.name);
        ASSERT_NE(viewer.browser(), nullptr);
        EXPECT_TRUE(viewer.window()->isVisible());
        const QString shown = viewer.browser()->toPlainText();
        EXPECT_TRUE(shown.contains(kNotShown)) << shown.toStdString();
        // The note names the file it could not show, by its name without its folder.
        EXPECT_TRUE(shown.contains(QFileInfo(c.name).fileName())) << shown.toStdString();
    }

    // The file put in place afterwards is found by the next request of the same viewer.
    ChmHelpViewer viewer({first.path(), second.path()});
    // The help file is in neither folder yet, so this request shows the note.
    viewer.ShowDefaultTopic(nullptr, kHelpFileName);
    ASSERT_TRUE(viewer.browser()->toPlainText().contains(kNotShown));
    // The file is put in place only after the first request. The next request finds it, so the
    // viewer does not keep the earlier failure.
    ASSERT_TRUE(PutHelpFile(second));
    viewer.ShowDefaultTopic(nullptr, kHelpFileName);
    EXPECT_EQ(viewer.browser()->documentTitle(), kContentsTitle);
    EXPECT_FALSE(viewer.browser()->toPlainText().contains(kNotShown));
}

}  // namespace
}  // namespace tavro
