// The printed result sheet: the lines of the report library, drawn block by block.
#include "sheet_render/printer_screen_print.h"

#include <algorithm>

#include "report/result_sheet.h"
#include "sheet_render/font_faces.h"

namespace tavro {
namespace {

// Lines each writer of the sheet puts down.
constexpr std::size_t kHeadLines = 10;
constexpr std::size_t kGirderLines = 2;
constexpr std::size_t kStoryLines = 4;

// Each call moves the shared cursor sheet.next forward by at most count lines, clamped to the end
// of lines, so calls made in order print consecutive blocks; a count past the end prints only what
// is left.
void PrintLines(SheetOnPaper& sheet, std::size_t count)
{
    const std::size_t end = std::min(sheet.lines.size(), sheet.next + count);
    for (; sheet.next < end; ++sheet.next) {
        const std::string& line = sheet.lines[sheet.next];
        sheet.surface.Line(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    }
}

}  // namespace

// Only an exact "G" picks the gothic face; "g" or an empty letter give mincho.
std::string PrintFaceForLetter(const QString& fontLetter)
{
    return fontLetter == QStringLiteral("G") ? "ＭＳ ゴシック" : "ＭＳ 明朝";
}

void PrintReportHead(SheetOnPaper& sheet) { PrintLines(sheet, kHeadLines); }
void PrintReportGirder(SheetOnPaper& sheet) { PrintLines(sheet, kGirderLines); }
void PrintReportStory(SheetOnPaper& sheet) { PrintLines(sheet, kStoryLines); }
// Passing lines.size() as the count drains every line from next onward, because PrintLines clamps
// to the end.
void PrintReportFoot(SheetOnPaper& sheet) { PrintLines(sheet, sheet.lines.size()); }

PrintFailure PrintResultSheet(DesignState& state, PrintSurface* surface, const QString& fontLetter)
{
    // The sheet is built before the null check, so the state can change even when nothing is
    // printed.
    const std::vector<std::string> lines = BuildResultSheet(state);
    if (surface == nullptr) return std::nullopt;
    // When Begin fails, the function returns before any line is printed and End is not called.
    if (PrintFailure failure =
            surface->Begin({.family = MapFontFace(PrintFaceForLetter(fontLetter)), .points = kPrintPoints})) {
        return failure;
    }
    SheetOnPaper sheet{.lines = lines, .surface = *surface};
    const int n = state.storyCount;
    PrintReportHead(sheet);
    // With a story count outside 1..kMaxStories the floor blocks are skipped and the foot prints
    // everything after the head; with n = 3, levels 3 and 2 each print 2 + 4 lines, so 22 lines
    // precede the foot.
    if (n >= 1 && n <= kMaxStories) {  // the floor blocks of the sheet builder, level n down to 2
        for (int level = n; level >= 2; --level) {
            PrintReportGirder(sheet);
            PrintReportStory(sheet);
        }
    }
    PrintReportFoot(sheet);
    return surface->End();
}

}  // namespace tavro
