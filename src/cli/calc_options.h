// The calculator's command line: tavro_k9_calc [--json] [--summary] [--optimise]
// [LIMITS] [--output FILE] [--pdf FILE] [--document FILE [--units t|si]]
// [--face gothic|mincho] INPUT.json,
// tavro_k9_calc --trace [--optimise] [LIMITS] INPUT.json,
// tavro_k9_calc --summary|--csv [--csv-encoding E] [--optimise] [LIMITS] [--vary KEY=FROM:TO:STEP]...
// INPUT.json..., tavro_k9_calc --help | --version; LIMITS: [--targets LIST]
// [--min-rank FA|FB|FC] [--column-tiers K].
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <vector>

#include "cli/vary_option.h"
#include "engine/design_judgement.h"
#include "engine/member_checks.h"

namespace tavro::cli {

inline constexpr std::string_view kProgramName = "tavro_k9_calc";

enum class CalcAction { Run, Help, Version, UsageError };

// --csv-encoding: UTF-8 as it is (for scripts), UTF-8 behind a byte-order mark, or code page
// 932 (Shift-JIS); a spreadsheet set up for Japanese reads the last two, the first garbled.
enum class CsvEncoding { Utf8, Utf8Bom, Cp932 };

// Exit statuses of the calculator.
inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;       // output could not be written
inline constexpr int kExitBadUsageOrInput = 2;
inline constexpr int kExitNoRowsMeetTargets = 3;  // --optimise found no rows that meet the limits

struct CalcOptions {
    CalcAction action = CalcAction::Run;
    bool json = false;
    bool optimise = false;  // replace the rows by the lightest that meet the targets
    bool summary = false;   // the summary table (or JSON) in place of the sheet (or state)
    bool trace = false;     // the record of the calculation as JSON in place of the sheet
    DesignTargets targets;  // limits of the judgement and the optimiser: the defaults and --targets
    std::vector<std::string> targetLists;  // each --targets LIST as given, to apply over a file's
    std::optional<WidthThicknessRank> minRank;  // --min-rank FA|FB|FC
    std::optional<int> columnTiers;  // --column-tiers K (1..7): the optimiser's column tiers
    std::optional<std::string> outputPath;
    std::optional<std::string> pdfPath;  // the printed sheet as a PDF file
    std::optional<std::string> documentPath;  // the calculation document as a PDF file
    bool siUnits = false;                      // its units: --units t (default) or si
    bool gothic = true;                  // the face of both: --face gothic (default) or mincho
    bool csv = false;                     // CSV rows per building and story in place of the summary
    CsvEncoding csvEncoding = CsvEncoding::Utf8;  // --csv-encoding
    std::vector<VaryRange> vary;          // --vary ranges: the building run once per point of their grid
    std::string inputPath;                // "-" = standard input; the first of inputPaths
    std::vector<std::string> inputPaths;  // every input: several with --summary or --csv
    std::string error;      // for UsageError
};

// args without the program name.
CalcOptions ParseCalcOptions(std::span<const std::string_view> args);

// The limits and tiers of one building: its file's ("targets", "minRank", "columnTiers"), the
// command line's over them key by key.
DesignTargets TargetsOf(const CalcOptions& options, const DesignTargets& fromFile);
int ColumnTiersOf(const CalcOptions& options, int fromFile);

std::string UsageLine();  // "usage: ..." lines, LF-terminated
std::string HelpText();   // usage, options and input keys
std::string VersionText();  // "tavro_k9_calc " + the version text (program_version.h) + "\n"
std::string VersionNumber();  // the version text alone (program_version.h)

}  // namespace tavro::cli
