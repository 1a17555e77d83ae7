// Opening and saving building files, and handing an opened building to the screens.
#include "ui/building_files.h"

#include <QDir>
#include <QFile>

#include "building_file/building_file_writer.h"
#include "building_file/frame_inputs.h"
#include "building_file/input_text.h"
#include "engine/calculation.h"
#include "engine/lenient_number.h"
#include "platform/file_dialogs.h"
#include "platform/report_folder.h"
#include "os_files/whole_file.h"
#include "ui/app_context.h"
#include "ui/screen.h"
#include "ui/screen_entries_from_screens.h"

namespace tavro {
namespace {

const QString kCannotOpen = QStringLiteral("ファイルを開けません。");
const QString kCannotSave = QStringLiteral("入力保存できません。");

// The length is passed explicitly, so the whole string is converted as UTF-8, including any bytes
// after an embedded null.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void Warn(AppContext& context, QWidget* parent, const QString& text)
{
    // Without a message service the fault is not shown, but the callers still return false or stop
    // without saving.
    if (context.platform.messages) context.platform.messages->Show(parent, kAppTitle, text, MessageIcon::Exclamation);
}

// "where: message", or the message alone, as the calculator writes a fault.
QString FaultText(const InputError& error)
{
    // For example, where "a" and message "b" give "a: b", and an empty where gives "b" alone.
    return FromUtf8(error.where.empty() ? error.message : error.where + ": " + error.message);
}

int StoryCountOf(const CalcRequest& building)
{
    // An entry that gives no story count counts as 0 stories, so SameStoryCount then holds only
    // while the state's storyCount is also 0.
    const auto count = RoundToStoryCount(ReadLenientNumber(building.entries.storyCount));
    return count ? *count : 0;
}

bool SameStoryCount(AppContext& context, const CalcRequest& building)
{
    return context.state.storyCount == StoryCountOf(building);
}

QString ReportFolderPath(AppContext& context)
{
    // Without a report-folder service, the user's home folder is proposed instead.
    return context.platform.reportFolder ? context.platform.reportFolder->Path() : QDir::homePath();
}

}  // namespace

bool OpenBuildingFile(AppContext& context, const QString& path, QWidget* parent)
{
    // The path is converted with QFile::encodeName, which gives the local 8-bit form that file
    // APIs take. Reading and parsing both finish before any context field is written, so a fault
    // returns with the context untouched.
    const InputText input = ReadInputText(QFile::encodeName(path).toStdString());
    if (!input.ok) {
        Warn(context, parent, kCannotOpen + "\n" + FromUtf8(InputFaultText(path.toStdString(), input)));
        return false;
    }
    ParsedRequest parsed = ParseCalcRequest(input.text);
    if (!parsed.ok) {
        Warn(context, parent, kCannotOpen + "\n" + path + ": " + FaultText(parsed.error));
        return false;
    }
    // The targets, column tiers and conditions take effect at once. The scale entries, levels and
    // sections wait in openedBuilding until each screen takes them.
    context.targets = parsed.request.targets;
    context.columnTiers = parsed.request.columnTiers;
    context.state.conditions = parsed.request.conditions;
    const std::optional<int> grade = parsed.request.entries.gradeChoice;
    // For example, a grade of 4 is kept as extraColumnGrade, while a grade of 1 or no grade clears
    // it, because the scale screen shows that one itself.
    context.extraColumnGrade = grade && *grade > 2 ? grade : std::nullopt;  // the screen shows 0..2 only
    // This runs before parsed.request is moved into openedBuilding below, since it still reads the
    // request.
    SetFrameInputs(parsed.request, context.state);
    // A fresh OpenedBuilding has all three pending flags set, and it replaces any building opened
    // earlier.
    context.openedBuilding = OpenedBuilding{.building = std::move(parsed.request)};
    context.buildingFile = path;
    return true;
}

std::optional<QString> BuildingFileArgument(const QStringList& arguments)
{
    // Index 0 is the program's name. For example, {"k9", "-x", "a.k9.json", "b"} gives
    // "a.k9.json", and arguments that are all options give nullopt.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].startsWith(QLatin1Char('-'))) return arguments[i];
    }
    return std::nullopt;
}

bool TellFileNotOpenedInSecondCopy(MessageBoxes& messages, const QStringList& arguments)
{
    const auto file = BuildingFileArgument(arguments);
    if (!file) return false;
    messages.Show(nullptr, QStringLiteral("TAVRO-K9"),
                  QStringLiteral("TAVRO-K9 は既に起動しています。\n「%1」は開いていません。\n"
                                 "起動中の規模入力画面の［ファイルを開く］で開いて下さい。")
                      .arg(*file),
                  MessageIcon::Exclamation);
    // A second start with no file argument shows nothing and returns false.
    return true;
}

std::optional<CalcRequest> TakeOpenedScale(AppContext& context)
{
    auto& opened = context.openedBuilding;
    // Once the scale screen has shown the building, its next emptying takes this branch. The
    // building and the file name are dropped, so TakeOpenedLevels and ApplyOpenedSections find
    // nothing afterwards.
    if (!opened || !opened->scalePending) {
        opened.reset();
        context.buildingFile.reset();  // the screens no longer show the file's building
        return std::nullopt;
    }
    // The flag is cleared before returning, so the building fills the scale screen only once.
    opened->scalePending = false;
    // The building stays in openedBuilding, still pending for the levels and the sections.
    return opened->building;
}

std::optional<CalcRequest> TakeOpenedLevels(AppContext& context)
{
    auto& opened = context.openedBuilding;
    // When the story count differs, levelsPending stays set, so a later activation with the file's
    // count still takes the levels.
    if (!opened || opened->scalePending || !opened->levelsPending || !SameStoryCount(context, opened->building)) {
        return std::nullopt;
    }
    opened->levelsPending = false;
    return opened->building;
}

void ApplyOpenedSections(AppContext& context)
{
    auto& opened = context.openedBuilding;
    if (!opened || opened->scalePending || !opened->sectionsPending) return;
    // The flag is cleared before the checks below, so a mismatch means this building's sections
    // are never applied.
    opened->sectionsPending = false;
    const CalcRequest& b = opened->building;
    const int n = context.state.storyCount;
    // Each section list must hold exactly one entry per story of the state.
    if (!SameStoryCount(context, b) || b.girderSections.size() != static_cast<std::size_t>(n) ||
        b.columnSections.size() != static_cast<std::size_t>(n)) {
        return;
    }
    // The state's arrays are indexed by story from 1, the file's lists from 0, so story k reads
    // element k-1.
    for (int k = 1; k <= n; ++k) {
        context.state.girderSectionIndex[k] = b.girderSections[static_cast<std::size_t>(k - 1)];
        context.state.columnSectionIndex[k] = b.columnSections[static_cast<std::size_t>(k - 1)];
    }
    // The origin is recorded so that DocumentOfScreen passes it into the calculation record.
    context.rowsOrigin = RowsOrigin::BuildingFile;
    CheckSections(context.state);
}

QString DefaultBuildingFileName(int storyCount)
{
    return QStringLiteral("仮定断面_%1階.k9.json").arg(storyCount);  // *.k9.json: the building file type
}

void SaveBuildingFile(AppContext& context, QWidget* parent)
{
    const DesignState& st = context.state;
    CalcRequest building{.entries = ReadScreenEntries(context),
                         .columnBaseType = st.columnBaseType,
                         .targets = context.targets,
                         .columnTiers = context.columnTiers,
                         .conditions = st.conditions};
    GetFrameInputs(st, building);
    // The k <= kMaxStories bound keeps the lists at most kMaxStories long, even when storyCount is
    // larger.
    for (int k = 1; k <= st.storyCount && k <= kMaxStories; ++k) {
        building.girderSections.push_back(st.girderSectionIndex[k]);
        building.columnSections.push_back(st.columnSectionIndex[k]);
    }
    const std::string json = BuildingFileJson(building);
    // Only a file the calculator reads is written.
    const ParsedRequest check = ParseCalcRequest(json);
    // The check runs before the dialog, so a building the calculator refuses never asks for a
    // path.
    if (!check.ok) {
        Warn(context, parent, kCannotSave + "\n" + FaultText(check.error));
        return;
    }
    // Without a dialog service nothing is saved and no message is shown.
    if (!context.platform.fileDialogs) return;
    const QString suggested = QDir(ReportFolderPath(context)).filePath(DefaultBuildingFileName(st.storyCount));
    const std::optional<QString> path = context.platform.fileDialogs->AskSavePath(parent, suggested);
    // A cancelled dialog or an empty path ends without a message.
    if (!path || path->isEmpty()) return;
    const FileWriteResult written = WriteWholeFile(QFile::encodeName(*path).toStdString(), json);
    if (!written.ok) {
        Warn(context, parent, kCannotSave + "\n" + *path + ": " + FromUtf8(written.reason));
        return;
    }
    // The file name changes only after a successful write, so the document then names the file
    // just saved.
    context.buildingFile = *path;
}

}  // namespace tavro
