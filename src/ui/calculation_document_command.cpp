// The calculation document of the result screen: the record of the state's rows, the
// document in the chosen units, and the preview with its save dialog.
#include "ui/calculation_document_command.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "engine/calculation_record.h"
#include "sheet_render/document_preview_job.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/message_boxes.h"
#include "platform/report_folder.h"
#include "report/calculation_document_builder.h"
#include "ui/app_context.h"
#include "program_version.h"
#include "ui/screen_entries_from_screens.h"

namespace tavro {

// For example, 4 gives "計算書_4階.pdf".
QString DefaultDocumentFileName(int storyCount) { return QStringLiteral("計算書_%1階.pdf").arg(storyCount); }

CalculationDocument DocumentOfScreen(AppContext& context, const DesignTargets& limits, DocumentUnits units)
{
    // The entries are read first and passed by address. They live until RecordCalculation returns,
    // which is as long as the record needs them.
    const ScreenEntries entries = ReadScreenEntries(context);
    const CalculationRecord record =
        RecordCalculation(context.state, {.limits = limits,
                                          .columnTiers = context.columnTiers,
                                          .rowsOrigin = context.rowsOrigin,
                                          .entries = &entries});
    // Only the file's name, without its folder, goes into the document. It is empty while no
    // building file is known.
    const QString file = context.buildingFile ? QFileInfo(*context.buildingFile).fileName() : QString();
    return BuildCalculationDocument(
        record, {.units = units,
                 .program = "TAVRO-K9 Ver." TAVRO_VERSION_TEXT,
                 .buildingFile = file.toStdString(),
                 .date = QDate::currentDate().toString(QStringLiteral("yyyy年MM月dd日")).toStdString()});
}

void OpenCalculationDocument(AppContext& context, QWidget* parent, const DesignTargets& limits,
                             std::function<void(const QString&)> saved)
{
    DocumentPreviews* previews = context.platform.documentPreviews;
    // Without a preview service the command does nothing.
    if (previews == nullptr) return;
    DocumentPreviewJob job;
    job.parent = parent;
    // The lambdas hold context by reference, so the context must outlive the preview. Each units
    // change rebuilds the document from the state as it then stands.
    job.build = [&context, limits](DocumentUnits units) { return DocumentOfScreen(context, limits, units); };
    job.askPdfPath = [&context, parent]() -> std::optional<QString> {
        if (!context.platform.fileDialogs) return std::nullopt;
        // As with building files, the home folder is used when there is no report-folder service.
        const QString folder = context.platform.reportFolder ? context.platform.reportFolder->Path() : QDir::homePath();
        return context.platform.fileDialogs->AskSavePdfPath(
            parent, QDir(folder).filePath(DefaultDocumentFileName(context.state.storyCount)));
    };
    job.tell = [&context, parent](const QString& text) {
        if (context.platform.messages) {
            context.platform.messages->Show(parent, QStringLiteral("計算書"), text, MessageIcon::Exclamation);
        }
    };
    // saved may be empty, which is its default.
    job.saved = std::move(saved);
    job.help = [&context, parent] {
        if (context.platform.help) context.platform.help->ShowTopic(parent, kHelpFileName, QStringLiteral("document.html"));
    };
    previews->Preview(job);
}

}  // namespace tavro
