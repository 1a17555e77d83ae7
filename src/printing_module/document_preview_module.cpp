// The printing module's preview of the calculation document: Qt's print preview (pages,
// zoom, printing on any printer through Qt's print dialog) with the document's own commands
// on its tool bar: the units, the face and "PDF保存".
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QFileInfo>
#include <QPrinter>
#include <QShortcut>
#include <QToolBar>
#include <string_view>

#include "sheet_render/document_preview_job.h"
#include "os_files/whole_file.h"
#include "sheet_render/document_painter.h"

namespace tavro {
namespace {

// First line of every failure message SavePdf passes to the job's tell callback; a newline and the
// reason follow it.
const QString kCannotSave = QStringLiteral("計算書を PDF に保存できません。");

// Holds everything one call of tavro_preview_document needs: the job, the current unit and face
// choices, the document built for those units, the printer and the dialog that previews it. The
// tool bar handlers change this state and ask the preview to redraw.
class DocumentPreviewSession {
public:
    // The job's units and face are only the starting choices; the session keeps its own copies,
    // which the tool bar then changes.
    explicit DocumentPreviewSession(const DocumentPreviewJob& job)
        : job_(job), units_(job.units), face_(job.face), printer_(QPrinter::HighResolution),
          dialog_(&printer_, job.parent)
    {
        printer_.setDocName(QStringLiteral("計算書"));
        // Built before the paintRequested connection and before exec, so the first paint already
        // has content. If build throws, the constructor throws, and tavro_preview_document's catch
        // shows no preview.
        document_ = job_.build(units_);
        dialog_.setWindowTitle(QStringLiteral("計算書"));
        dialog_.resize(900, 940);
        // The dialog emits paintRequested whenever it needs pages, for the preview and for
        // printing from it. The lambda reads document_ and face_ at that moment, so a later choice
        // on the tool bar shows on the next paint.
        QObject::connect(&dialog_, &QPrintPreviewDialog::paintRequested, &dialog_,
                         [this](QPrinter* printer) { PaintCalculationDocument(document_, face_, *printer); });
        AddCommands();
    }

    // exec blocks until the dialog closes; every handler connected in AddCommands runs inside this
    // call.
    void Run() { dialog_.exec(); }

private:
    // A second tool bar under Qt's own, so the document's commands never fold away.
    void AddCommands()
    {
        // When the dialog's layout is not a QBoxLayout, the commands go onto Qt's own tool bar
        // instead, after a separator.
        auto* layout = qobject_cast<QBoxLayout*>(dialog_.layout());
        auto* bar = new QToolBar(&dialog_);
        bar->setObjectName(QStringLiteral("DocumentToolBar"));
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        if (layout != nullptr) {
            layout->insertWidget(0, bar);  // Qt's tool bar is the layout's menu bar, above index 0
        } else if (auto* first = dialog_.findChild<QToolBar*>()) {
            bar = first;
            bar->addSeparator();
        }
        bar->addWidget(new QLabel(QStringLiteral(" 単位 "), bar));
        auto* units = new QComboBox(bar);
        units->setObjectName(QStringLiteral("DocumentUnits"));
        units->setAccessibleName(QStringLiteral("単位"));
        units->addItems({QStringLiteral("t, t·m, t/m²"), QStringLiteral("SI（kN, kN·m, kN/m², N/mm²）")});
        // Index 1 stands for SI and 0 for tonnes, the same mapping the activated handler below
        // uses.
        units->setCurrentIndex(units_ == DocumentUnits::Si ? 1 : 0);
        bar->addWidget(units);
        bar->addWidget(new QLabel(QStringLiteral("  書体 "), bar));
        auto* face = new QComboBox(bar);
        face->setObjectName(QStringLiteral("DocumentFace"));
        face->setAccessibleName(QStringLiteral("書体"));
        face->addItems({QStringLiteral("ゴシック"), QStringLiteral("明朝")});
        face->setCurrentIndex(face_ == DocumentFace::Mincho ? 1 : 0);
        bar->addWidget(face);
        bar->addSeparator();
        QAction* save = bar->addAction(QStringLiteral("PDF保存"));
        save->setObjectName(QStringLiteral("DocumentSavePdf"));

        // activated fires only on a choice by the user, so the setCurrentIndex calls above do not
        // trigger a rebuild.
        QObject::connect(units, &QComboBox::activated, &dialog_, [this](int index) {
            units_ = index == 1 ? DocumentUnits::Si : DocumentUnits::Tonne;
            // The numbers are already words in the document, so a unit change rebuilds the whole
            // document. A face change, by contrast, only repaints.
            document_ = job_.build(units_);
            Refresh();
        });
        QObject::connect(face, &QComboBox::activated, &dialog_, [this](int index) {
            face_ = index == 1 ? DocumentFace::Mincho : DocumentFace::Gothic;
            Refresh();
        });
        QObject::connect(save, &QAction::triggered, &dialog_, [this] { SavePdf(); });
        // What the last save wrote, beside the command; a screen reader hears it as the
        // command's description too.
        saved_ = new QLabel(bar);
        saved_->setObjectName(QStringLiteral("DocumentSaved"));
        bar->addWidget(saved_);
        // The tool button that shows the action; it may be null, which the save handler checks.
        saveButton_ = bar->widgetForAction(save);
        auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &dialog_);
        QObject::connect(help, &QShortcut::activated, &dialog_, [this] {
            if (job_.help) job_.help();
        });
    }

    // Finds Qt's preview widget inside the dialog; updatePreview emits paintRequested again.
    // Without the widget, nothing is redrawn.
    void Refresh()
    {
        if (auto* preview = dialog_.findChild<QPrintPreviewWidget*>()) preview->updatePreview();
    }

    // A missing askPdfPath callback, an empty optional or an empty path all end the save silently.
    // A drawing or writing failure goes to Tell with its reason. Only a successful write updates
    // the note and calls saved.
    void SavePdf()
    {
        if (!job_.askPdfPath) return;
        const std::optional<QString> path = job_.askPdfPath();
        if (!path || path->isEmpty()) return;
        QString failure;
        // Draws the document as it stands for the current units and face, so the file matches what
        // the preview shows.
        const QByteArray pdf = CalculationDocumentPdf(document_, face_, &failure);
        if (pdf.isEmpty()) {
            Tell(kCannotSave + QLatin1Char('\n') + failure);
            return;
        }
        // encodeName gives the path in the file system's byte encoding. The PDF bytes are passed
        // as a view over the QByteArray.
        const FileWriteResult written =
            WriteWholeFile(QFile::encodeName(*path).toStdString(), std::string_view(pdf.constData(), pdf.size()));
        if (!written.ok) {
            Tell(kCannotSave + QLatin1Char('\n') + *path + QStringLiteral(": ") + QString::fromStdString(written.reason));
            return;
        }
        // For a path ending in "計算書.pdf", the note is "  保存しました：計算書.pdf"; trimmed drops the
        // leading spaces from the accessible texts.
        const QString note = QStringLiteral("  保存しました：%1").arg(QFileInfo(*path).fileName());
        saved_->setText(note);
        saved_->setAccessibleName(note.trimmed());
        if (saveButton_ != nullptr) saveButton_->setAccessibleDescription(note.trimmed());
        if (job_.saved) job_.saved(*path);
    }

    // Without a tell callback, failures are not shown at all.
    void Tell(const QString& text)
    {
        if (job_.tell) job_.tell(text);
    }

    // A reference: the job must outlive the session, which it does inside tavro_preview_document's
    // call.
    const DocumentPreviewJob& job_;
    DocumentUnits units_;
    DocumentFace face_;
    // Replaced on each unit change; read by the paint lambda and by SavePdf.
    CalculationDocument document_;
    QPrinter printer_;
    // Declared after printer_, so it is constructed with a printer that already exists and
    // destroyed before that printer.
    QPrintPreviewDialog dialog_;
    // Both are set in AddCommands and owned by the tool bar through Qt's parent chain.
    QLabel* saved_ = nullptr;
    QWidget* saveButton_ = nullptr;
};

}  // namespace
}  // namespace tavro

// A null job, or a job without a build function, gives no preview. Anything thrown is caught
// inside, so no exception crosses this C boundary.
extern "C" __attribute__((visibility("default"))) void tavro_preview_document(const tavro::DocumentPreviewJob* job) noexcept
{
    if (job == nullptr || !job->build) return;
    try {
        tavro::DocumentPreviewSession session(*job);
        session.Run();
    } catch (...) {
        // Out of memory or a failed build: no preview, and nothing thrown into the program.
    }
}

// The name the program looks up and the function's type must stay in step.
static_assert(std::string_view(tavro::kDocumentPreviewFunctionName) == "tavro_preview_document");
// Compilation fails if the function's signature stops matching DocumentPreviewFunction.
[[maybe_unused]] static constexpr tavro::DocumentPreviewFunction kDocumentPreviewType = &tavro_preview_document;
