// The help window: a text browser whose pages, pictures and style sheets come out of the
// help file, with buttons for the contents page and the way back and forward.
#include "platform/chm_help_viewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/chm_file.h"
#include "platform/install_layout.h"

namespace tavro {
namespace {

// Only URLs of this scheme are served from the help file by ChmBrowser::loadResource.
const QString kScheme = QStringLiteral("chm");
const QString kWindowCaption = QStringLiteral("TAVRO-K9 ヘルプ");

// Builds a URL such as chm:/sub/page.html. The object path keeps its leading "/", and loadResource
// normalises it again on the way back.
QUrl TopicUrl(const std::string& objectPath)
{
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(QString::fromStdString(objectPath));
    return url;
}

// Reads pages, pictures and style sheets out of the open help file.
class ChmBrowser final : public QTextBrowser {
public:
    // Reads through the window's ChmFile, so every load uses whichever file that reader has open
    // at the time.
    ChmBrowser(const ChmFile& file, QWidget* parent) : QTextBrowser(parent), file_(file) {}

    // QTextBrowser calls this for each page and for each picture or style sheet a page links. The
    // URL path is folded into object-path form before the file is read.
    QVariant loadResource(int type, const QUrl& name) override
    {
        // Any other scheme, such as an http link, gets an empty QVariant, so nothing outside the
        // help file is loaded.
        if (name.scheme() != kScheme) return QVariant();
        const auto bytes = file_.Read(NormaliseObjectPath(name.path().toStdString()));
        if (!bytes) return QVariant();
        // Copies the object's bytes into a QByteArray, which is handed on as it is for pictures.
        QByteArray data(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
        // The pages are written in UTF-8; pictures go on as bytes.
        if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
            return QString::fromUtf8(data);
        }
        return data;
    }

private:
    const ChmFile& file_;
};

}  // namespace

class ChmHelpWindow final : public QWidget {
public:
    // A top-level window with no parent; ChmHelpViewer owns it through window_.
    ChmHelpWindow() : QWidget(nullptr, Qt::Window)
    {
        setObjectName(QStringLiteral("HelpViewer"));
        setWindowTitle(kWindowCaption);
        resize(640, 560);

        auto* contents = new QPushButton(QStringLiteral("目次"), this);
        auto* back = new QPushButton(QStringLiteral("戻る"), this);
        auto* forward = new QPushButton(QStringLiteral("進む"), this);
        // file_ is built before the constructor body runs, so the browser is given a reader that
        // Open later fills.
        browser_ = new ChmBrowser(file_, this);
        browser_->setObjectName(QStringLiteral("HelpBrowser"));
        // Links outside the help file are not handed to the desktop. A click on one goes to the
        // browser's own setSource, where loadResource refuses it.
        browser_->setOpenExternalLinks(false);
        // Both buttons stay off until the browser reports history in that direction.
        back->setEnabled(false);
        forward->setEnabled(false);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(contents);
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(browser_);

        // The first button shows the default topic. Back and forward follow the browser's history,
        // and their enabled state follows backwardAvailable and forwardAvailable.
        QObject::connect(contents, &QPushButton::clicked, this, [this] { ShowDefaultTopic(); });
        QObject::connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
        QObject::connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
        QObject::connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        QObject::connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
        // Each new page sets the window title to the caption, " - ", and the page's document
        // title; a page without a title shows the caption alone.
        QObject::connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
            const QString title = browser_->documentTitle();
            setWindowTitle(title.isEmpty() ? kWindowCaption : kWindowCaption + QStringLiteral(" - ") + title);
        });
    }

    // Opens path afresh and shows page (beside the default topic; empty: the default topic
    // itself), or the note that it cannot be shown.
    void Open(const QString& path, const QString& fileName, const std::vector<QString>& folders, const QString& page)
    {
        browser_->clearHistory();
        // The file is opened again on every request, so a changed help file is read afresh. An
        // empty path means FindHelpFile found no file.
        const std::optional<std::string> topic =
            (!path.isEmpty() && file_.Open(QFile::encodeName(path).toStdString())) ? file_.DefaultTopic()
                                                                                  : std::nullopt;
        // With no file, or no default topic, the reader is closed, the source is reset and the
        // note listing the searched folders is shown. Contents then does nothing.
        if (!topic) {
            file_.Close();
            browser_->setSource(QUrl());
            browser_->setHtml(NotFoundPage(fileName, folders));
            setWindowTitle(kWindowCaption);
            return;
        }
        defaultTopic_ = TopicUrl(*topic);
        // The folder of the default topic, with its trailing "/", used as the base for page. For
        // example, "/html/index.html" gives "/html/", and "/index.html" gives "/".
        const std::string folder = topic->substr(0, topic->rfind('/') + 1);
        const std::string pagePath = NormaliseObjectPath(folder + page.toStdString());
        // An empty page, or one the file does not hold, falls back to the default topic.
        if (page.isEmpty() || !file_.Contains(pagePath)) {
            ShowDefaultTopic();
        } else {
            ShowFromTop(TopicUrl(pagePath));
        }
        browser_->clearHistory();  // each request starts without a way back
    }

    QTextBrowser* browser() const { return browser_; }

private:
    void ShowDefaultTopic()
    {
        // Does nothing while no file is open, for example after a request for a missing file, so
        // the note stays in place.
        if (!file_.IsOpen()) return;
        ShowFromTop(defaultTopic_);
    }

    // The same page again is loaded again (the file may have changed) and shown from its top.
    void ShowFromTop(const QUrl& url)
    {
        browser_->setSource(QUrl());
        browser_->setSource(url);
        // Moving the cursor to Start brings the view to the top of the page.
        browser_->moveCursor(QTextCursor::Start);
    }

    static QString NotFoundPage(const QString& fileName, const std::vector<QString>& folders)
    {
        QString places;
        // Each searched folder becomes one list item, HTML-escaped so that characters such as < or
        // & in a path show as plain text.
        for (const QString& folder : folders) places += QStringLiteral("<li>%1</li>").arg(folder.toHtmlEscaped());
        return QStringLiteral("<h3>ヘルプを表示できません</h3>"
                              "<p>ヘルプファイル「%1」が見つからないか、読み込めません。</p>"
                              "<p>探した場所：</p><ul>%2</ul>")
            .arg(fileName.toHtmlEscaped(), places);
    }

    ChmFile file_;
    ChmBrowser* browser_ = nullptr;
    QUrl defaultTopic_;
};

ChmHelpViewer::ChmHelpViewer(std::vector<QString> folders) : folders_(std::move(folders)) {}

ChmHelpViewer::~ChmHelpViewer() = default;

// The caller widget is not used; modality is decided from the active modal widget instead.
void ChmHelpViewer::ShowDefaultTopic(QWidget* /*caller*/, const QString& fileName) { Show(fileName, QString()); }

void ChmHelpViewer::ShowTopic(QWidget* /*caller*/, const QString& fileName, const QString& page)
{
    Show(fileName, page);
}

void ChmHelpViewer::Show(const QString& fileName, const QString& page)
{
    // The window is made on the first request and then kept. Later requests reuse it, and Open
    // clears its history.
    if (!window_) window_ = std::make_unique<ChmHelpWindow>();
    // Asked from a modal dialog, the help comes up modal over it, so it can be read and
    // closed; otherwise it stays beside the screens.
    QWidget* modal = QApplication::activeModalWidget();
    // The help window itself does not count as the modal widget. For example, a second request
    // while the help is modal over a dialog finds the help active and makes it non-modal.
    const Qt::WindowModality modality = modal != nullptr && modal != window_.get() ? Qt::ApplicationModal : Qt::NonModal;
    // Qt applies a modality change only while the window is hidden, so it is hidden before the
    // change and shown again below.
    if (window_->windowModality() != modality) {
        window_->hide();
        window_->setWindowModality(modality);
    }
    // The file is searched for on every request, so a file placed in one of the folders later is
    // found then.
    window_->Open(FindHelpFile(folders_, fileName), fileName, folders_, page);
    window_->show();
    // Raising and activating bring an already open window to the front.
    window_->raise();
    window_->activateWindow();
}

QWidget* ChmHelpViewer::window() const { return window_.get(); }

// Returns nullptr until the first request has made the window.
QTextBrowser* ChmHelpViewer::browser() const { return window_ ? window_->browser() : nullptr; }

std::vector<QString> ProgramHelpFolders()
{
    // Takes the working folder at the moment of the call, so a change of the current folder
    // changes where help is looked for.
    return ProgramHelpFolders(QDir::currentPath(), QCoreApplication::applicationDirPath());
}

std::vector<QString> ProgramHelpFolders(const QString& workingFolder, const QString& programFolder)
{
    // The order matters: FindHelpFile takes the first folder that holds the file.
    return {workingFolder, programFolder, InstalledDataFolder(programFolder)};
}

QString FindHelpFile(const std::vector<QString>& folders, const QString& fileName)
{
    if (fileName.isEmpty()) return QString();
    // Any name containing "/" is taken as a path and returned without a check. Open then shows the
    // note if that file cannot be read.
    if (fileName.contains(QLatin1Char('/'))) return fileName;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        // Only a regular file counts; a folder with that name is passed over.
        if (QFileInfo(path).isFile()) return path;
    }
    return QString();
}

}  // namespace tavro
