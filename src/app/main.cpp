// The desktop program tavro_k9: one running copy, opening on the start screen.
#include <QApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>
#ifdef TAVRO_STARTUP_PROBE
#include <QTimer>
#endif

#include "app/app_options.h"
#include "platform/clock.h"
#include "platform/editor_launcher.h"
#include "platform/file_dialogs.h"
#include "platform/chm_help_viewer.h"
#include "platform/lazy_printing.h"
#include "platform/message_boxes.h"
#include "platform/report_folder.h"
#include "platform/single_instance.h"
#include "ui/app_context.h"
#include "ui/application_setup.h"
#include "ui/building_files.h"
#include "ui/lazy_document_previews.h"
#include "ui/modal_runner.h"
#include "ui/program_icon.h"
#include "ui/screen_names.h"

namespace {

// Prints --help or --version text; 0, or 1 when standard output refused it.
int PrintAndEnd(const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return std::fflush(stdout) == 0 && written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // --help and --version answer before any window, toolkit or lock exists (over SSH too).
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    switch (tavro::app::ParseAppOptions(args)) {
    case tavro::app::AppAction::Help: return PrintAndEnd(tavro::app::AppHelpText());
    case tavro::app::AppAction::Version: return PrintAndEnd(tavro::app::AppVersionText());
    case tavro::app::AppAction::Run: break;
    }

    // A second start while the program runs ends here, silently, before any window exists;
    // only a building file it was asked to open is not dropped without a word.
    tavro::SingleInstanceLock lock("tavro_k9.lock");
    if (!lock.TryAcquire()) {
        if (argc > 1) {
            QApplication app(argc, argv);  // takes the toolkit's own options out of the arguments
            tavro::ConfigureApplication(app);
            tavro::QtMessageBoxes messages;
            tavro::TellFileNotOpenedInSecondCopy(messages, QCoreApplication::arguments());
        }
        return 0;
    }

    QApplication app(argc, argv);
    tavro::ConfigureApplication(app);
    app.setWindowIcon(tavro::ProgramIcon());

    tavro::QtMessageBoxes messages;
    tavro::EventLoopModalRunner modalRunner;
    // The help file is looked for in the working folder, beside the program, then in the
    // installation's data folder.
    tavro::ChmHelpViewer help(tavro::ProgramHelpFolders());
    // Printing (CUPS, Qt's printer support) is loaded from beside the program, or from the
    // installation's module folder, when the printer screen first asks for it.
    tavro::LazyPrinting printing(tavro::PrintingModuleFolder(QCoreApplication::applicationDirPath()));
    tavro::DesktopEditorLauncher editor;
    tavro::DesktopReportFolder reportFolder;
    tavro::SystemClock clock;
    tavro::AppContext context(tavro::Platform{.messages = &messages}, modalRunner);
    context.quit = [] { QCoreApplication::exit(0); };
    context.platform.help = &help;
    context.platform.printers = &printing;
    context.platform.printSurfaces = &printing;
    tavro::LazyDocumentPreviews documentPreviews(printing);
    context.platform.documentPreviews = &documentPreviews;
    context.platform.editor = &editor;
    context.platform.reportFolder = &reportFolder;
    context.platform.clock = &clock;
    // No atProgramEnd step closes report channel 2: report files are written whole, none stays open.
    tavro::QtFileDialogs fileDialogs;
    context.platform.fileDialogs = &fileDialogs;
    context.screens.Show(tavro::screens::kStart);
    // A building file named on the command line (or double-clicked) fills the scale input
    // screen when the start screen's OK opens it; a bad one is named in a message now.
    if (const auto file = tavro::BuildingFileArgument(QCoreApplication::arguments())) {
        tavro::OpenBuildingFile(context, *file, context.screens.Get(tavro::screens::kStart));
    }
#ifdef TAVRO_STARTUP_PROBE
    // Start-up measurement build: quit as soon as the event loop runs after the start screen.
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
#endif
    return app.exec();
}
