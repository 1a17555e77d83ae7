// Command-line options of the calculator and its help and version texts.
#include "cli/calc_options.h"

#include "cli/targets_option.h"
#include "engine/design_limits.h"
#include "os_files/process.h"

#include "program_version.h"

namespace tavro::cli {
namespace {

// True when arg is the option name, written "--name VALUE" or "--name=VALUE".
bool Names(std::string_view arg, std::string_view name)
{
    // For example, "--vary=x" and "--vary" both name --vary, but "--varyx" does not.
    // "--csv-encoding" does not name "--csv" either, because the character after the prefix is '-'
    // and not '='.
    return arg == name || (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

// The option's value, after '=' or in the next argument (i moves past it); none when missing.
std::optional<std::string_view> ValueOf(std::span<const std::string_view> args, std::size_t& i, std::string_view name)
{
    // This relies on Names having matched. An argument longer than the name therefore has '='
    // right after it, and the value is everything after that character. "--pdf=" gives an empty
    // value rather than none; that case is caught after the loop.
    const std::string_view arg = args[i];
    if (arg.size() > name.size()) return arg.substr(name.size() + 1);
    if (i + 1 >= args.size()) return std::nullopt;
    // The next argument is taken as the value even if it starts with '-'. Because i is advanced,
    // the parse loop skips that argument.
    return args[++i];
}

// K of --column-tiers: one digit 1..7, nothing else.
std::optional<int> ColumnTiersValue(std::string_view text)
{
    // Exactly one character is allowed, so "07" and "10" are refused before the range test. The
    // range is compared as characters, from '0' + kMinColumnTiers to '0' + kMaxColumnTiers.
    if (text.size() != 1 || text[0] < '0' + kMinColumnTiers || text[0] > '0' + kMaxColumnTiers) return std::nullopt;
    return text[0] - '0';
}

}  // namespace

// A single pass runs over the arguments. The first bad option returns a UsageError. --help and
// --version return as soon as they are met, and later arguments are not looked at. Rules that tie
// several options together are checked only after the loop, so the order in which options are
// written does not matter for them.
CalcOptions ParseCalcOptions(std::span<const std::string_view> args)
{
    CalcOptions options;
    bool haveInput = false;
    bool optionsEnded = false;
    bool faceGiven = false;
    bool encodingGiven = false;
    bool unitsGiven = false;
    // fail sets the error on the options being built and returns a copy. It is called as return
    // fail(...) so parsing stops at the first error.
    auto fail = [&options](std::string message) {
        options.action = CalcAction::UsageError;
        options.error = std::move(message);
        return options;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is one character long, so it counts as an input (standard input) and not as
        // an option. After "--", every argument is an input, even one that starts with '-'.
        const bool isOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
        if (!isOption) {
            // inputPath keeps the first input only. inputPaths keeps every input in the given
            // order, and a path given twice is kept twice.
            if (!haveInput) options.inputPath = arg;
            options.inputPaths.emplace_back(arg);
            haveInput = true;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            options.action = CalcAction::Help;
            return options;
        } else if (arg == "--version") {
            options.action = CalcAction::Version;
            return options;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--optimise" || arg == "--optimize") {
            options.optimise = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--summary") {
            options.summary = true;
        } else if (arg == "--csv") {
            options.csv = true;
        } else if (Names(arg, "--csv-encoding")) {
            const auto encoding = ValueOf(args, i, "--csv-encoding");
            if (!encoding) return fail("option '--csv-encoding' needs utf-8, utf-8-bom or cp932");
            // The value must match exactly and is case-sensitive, so "UTF-8" is refused.
            if (*encoding == "utf-8") {
                options.csvEncoding = CsvEncoding::Utf8;
            } else if (*encoding == "utf-8-bom") {
                options.csvEncoding = CsvEncoding::Utf8Bom;
            } else if (*encoding == "cp932") {
                options.csvEncoding = CsvEncoding::Cp932;
            } else {
                return fail("option '--csv-encoding' must be utf-8, utf-8-bom or cp932, got '" + std::string(*encoding) + "'");
            }
            // Recorded so that, after the loop, an encoding given without --csv can be refused.
            encodingGiven = true;
        } else if (Names(arg, "--vary")) {
            const auto range = ValueOf(args, i, "--vary");
            if (!range) return fail("option '--vary' needs KEY=FROM:TO:STEP");
            VaryRange parsed;
            std::string error;
            if (!ParseVaryRange(*range, parsed, error)) return fail(error);
            // A key may appear only once among the --vary ranges. A second range for the same key
            // is refused rather than merged.
            for (const VaryRange& earlier : options.vary) {
                if (earlier.key == parsed.key) return fail("option '--vary' names " + parsed.key + " twice");
            }
            options.vary.push_back(std::move(parsed));
            std::size_t points = 1;
            // The grid size is the product of the value counts of all ranges so far, and it is
            // checked after each range is added. For example, ranges of 10 and 20 values give 200
            // buildings, which is refused as soon as the product passes kMaxVariants.
            for (const VaryRange& r : options.vary) points *= r.values.size();
            if (points > kMaxVariants) return fail("the --vary ranges give more than " + std::to_string(kMaxVariants) + " buildings");
        } else if (Names(arg, "--targets")) {
            const auto list = ValueOf(args, i, "--targets");
            if (!list) return fail("option '--targets' needs a list (e.g. " + DefaultTargetsText() + ")");
            std::string error;
            // The list is parsed into options.targets right away, so a bad list is refused here.
            // The raw text is also kept in targetLists so that TargetsOf can lay it over the
            // file's targets later.
            if (!ParseTargets(*list, options.targets, error)) return fail(error);
            options.targetLists.emplace_back(*list);
        } else if (Names(arg, "--min-rank")) {
            const auto value = ValueOf(args, i, "--min-rank");
            if (!value) return fail("option '--min-rank' needs FA, FB or FC");
            const auto rank = ParseRank(*value);
            // ParseRank may give FD, but FD is refused as a minimum rank. Only FA, FB and FC pass.
            if (!rank || *rank == WidthThicknessRank::FD) {
                return fail("option '--min-rank' must be FA, FB or FC, got '" + std::string(*value) + "'");
            }
            // The rank is stored both in minRank, which TargetsOf applies over the file's rank,
            // and in options.targets.
            options.minRank = rank;
            options.targets.minRank = rank;
        } else if (Names(arg, "--column-tiers")) {
            const auto value = ValueOf(args, i, "--column-tiers");
            if (!value) return fail("option '--column-tiers' needs K, an integer from 1 to 7");
            const auto tiers = ColumnTiersValue(*value);
            if (!tiers) {
                return fail("option '--column-tiers' must be an integer from 1 to 7, got '" + std::string(*value) + "'");
            }
            // Stored as an optional value; ColumnTiersOf falls back to the file's value when it is
            // absent.
            options.columnTiers = *tiers;
        } else if (arg == "--output" || arg == "-o") {
            if (i + 1 >= args.size()) return fail("option '" + std::string(arg) + "' needs a file name");
            options.outputPath = std::string(args[++i]);
        } else if (arg.starts_with("--output=")) {
            // "--output=" alone leaves an empty path, which is refused after the loop.
            options.outputPath = std::string(arg.substr(std::string_view("--output=").size()));
        } else if (Names(arg, "--pdf")) {
            const auto path = ValueOf(args, i, "--pdf");
            if (!path) return fail("option '--pdf' needs a file name");
            options.pdfPath = std::string(*path);
        } else if (Names(arg, "--document")) {
            const auto path = ValueOf(args, i, "--document");
            if (!path) return fail("option '--document' needs a file name");
            options.documentPath = std::string(*path);
        } else if (Names(arg, "--units")) {
            const auto units = ValueOf(args, i, "--units");
            if (!units) return fail("option '--units' needs t or si");
            if (*units != "t" && *units != "si") {
                return fail("option '--units' must be t or si, got '" + std::string(*units) + "'");
            }
            unitsGiven = true;
            // Any value other than "si" here is "t", because everything else has already been
            // refused.
            options.siUnits = *units == "si";
        } else if (Names(arg, "--face")) {
            const auto face = ValueOf(args, i, "--face");
            if (!face) return fail("option '--face' needs gothic or mincho");
            if (*face != "gothic" && *face != "mincho") {
                return fail("option '--face' must be gothic or mincho, got '" + std::string(*face) + "'");
            }
            faceGiven = true;
            // Likewise, "mincho" is the only other value left, so gothic is false exactly for
            // mincho.
            options.gothic = *face == "gothic";
        } else {
            // Any other argument that starts with '-', including single-dash forms other than -h
            // and -o, ends up here.
            return fail("unknown option '" + std::string(arg) + "'");
        }
    }
    // Empty file names from the "--name=" forms are refused here, after the loop, with the same
    // message as a missing value.
    if (options.outputPath && options.outputPath->empty()) return fail("option '--output' needs a file name");
    if (options.pdfPath && options.pdfPath->empty()) return fail("option '--pdf' needs a file name");
    if (options.documentPath && options.documentPath->empty()) return fail("option '--document' needs a file name");
    // --face, --units and --csv-encoding are only refused when their companion option is absent by
    // the end, so each may be written before or after that companion.
    if (faceGiven && !options.pdfPath && !options.documentPath) {
        return fail("option '--face' goes with '--pdf' or '--document'");
    }
    if (unitsGiven && !options.documentPath) return fail("option '--units' goes with '--document'");
    if (encodingGiven && !options.csv) return fail("option '--csv-encoding' goes with '--csv'");
    // Help and version have already returned above, so only a real run needs an input.
    if (!haveInput) return fail("no input file (use '-' for standard input)");
    const bool several = options.inputPaths.size() > 1;
    // The message names only the first two inputs, even when more were given.
    if (several && !options.summary && !options.csv) {
        return fail("more than one input file: '" + options.inputPaths[0] + "' and '" + options.inputPaths[1] +
                    "' (several inputs need --summary or --csv)");
    }
    // --vary alone would make several buildings, which the single-building report cannot show.
    if (!options.vary.empty() && !options.summary && !options.csv) return fail("option '--vary' needs --summary or --csv");
    if (options.trace && (options.json || options.summary || options.csv)) {
        return fail("--trace prints the record of one calculation: not with --json, --summary or --csv");
    }
    // --trace is refused with several inputs or --vary, because it records exactly one
    // calculation.
    if (options.trace && (several || !options.vary.empty())) {
        return fail("--trace takes one building: not with several inputs or --vary");
    }
    // These outputs describe one building, so they are refused whenever the run would be a batch
    // by the IsBatch conditions.
    if ((several || options.csv || !options.vary.empty()) && (options.json || options.outputPath || options.pdfPath ||
                                                               options.documentPath)) {
        return fail("--json, --output, --pdf and --document take one building: not with several inputs, --vary or --csv");
    }
    // The printing-module check comes last, so any usage error above is reported before the
    // platform's refusal.
    if ((options.pdfPath || options.documentPath) && !os::HasPrintingModuleBuild()) {
        return fail("--pdf and --document are not available on Windows yet: they need the printing module, "
                    "built on Linux only");
    }
    return options;
}

// The limits are laid in this order: the file's targets first, then each --targets list in
// command-line order, then --min-rank. Later layers win key by key. The errors are ignored because
// ParseCalcOptions has already refused any list that does not parse.
DesignTargets TargetsOf(const CalcOptions& options, const DesignTargets& fromFile)
{
    DesignTargets targets = fromFile;
    std::string error;
    for (const std::string& list : options.targetLists) ParseTargets(list, targets, error);  // checked when parsed
    // Applied last, so a --min-rank on the command line replaces the file's minRank.
    if (options.minRank) targets.minRank = options.minRank;
    return targets;
}

// --column-tiers, when given, replaces the file's value; otherwise the file's value is used
// unchanged.
int ColumnTiersOf(const CalcOptions& options, int fromFile) { return options.columnTiers.value_or(fromFile); }

std::string UsageLine()
{
    return "usage: tavro_k9_calc [--json] [--summary] [--optimise] [LIMITS] [--output FILE] INPUT.json\n"
           "       tavro_k9_calc --pdf FILE [--face gothic|mincho] INPUT.json\n"
           "       tavro_k9_calc --document FILE [--units t|si] [--face gothic|mincho] [--optimise] [LIMITS]\n"
           "                     INPUT.json\n"
           "       tavro_k9_calc --trace [--optimise] [LIMITS] INPUT.json\n"
           "       tavro_k9_calc --summary|--csv [--csv-encoding E] [--optimise] [LIMITS]\n"
           "                     [--vary KEY=FROM:TO:STEP]... INPUT.json...\n"
           "       tavro_k9_calc --help | --version\n"
           "LIMITS: [--targets LIST] [--min-rank FA|FB|FC] [--column-tiers K]\n";
}

std::string HelpText()
{
    // The default limits come from DefaultTargetsText, so the text shown in help matches what
    // ParseTargets starts from.
    return UsageLine() +
           "\n"
           "Works out the preliminary member sections of a steel-frame building of 1 to 7 stories\n"
           "described in INPUT.json ('-' reads standard input) and prints the result sheet.\n"
           "\n"
           "  --json          print the design state after the calculation as one JSON object\n"
           "  --summary       print a table per story in place of the sheet: sections, every check\n"
           "                  value with its limit and OK/NG, each member's capacity ratio (the\n"
           "                  modulus its design moment requires over its section's, OK up to 1.0)\n"
           "                  and the steel mass of one bay (kg); with \"analysis\": \"frame\" also\n"
           "                  the analysis that judged and each girder's bending and shear ratios;\n"
           "                  with --json the same as one JSON object\n"
           "  --trace         print the record of the calculation as one JSON object in place of the\n"
           "                  sheet: conditions, levels (loads, weights, Ai, story shears), stories\n"
           "                  (moments before and after the evening-out, required moduli, the rows\n"
           "                  checked, capacity, drift terms, stiffness ratio, steel mass, member\n"
           "                  checks), joints (axial forces, plastic moments, strength ratio), the\n"
           "                  judgement and frame (the stiffness analysis of every bay: loads G and\n"
           "                  K, node displacements, member forces, story drifts; signs as the help\n"
           "                  states: ux + with the seismic forces, uy + up, axial force + tension,\n"
           "                  moment + stretching a girder's bottom or a column's +x face); of the\n"
           "                  rows used (--optimise, girderSections/columnSections) against the limits\n"
           "  --optimise      (also --optimize) replace the girder and column rows by the lightest\n"
           "                  catalogue rows that meet every limit, checked again; rows given in the\n"
           "                  input are not used; exit 3 when no rows meet the limits\n"
           "  --targets LIST  the limits, any of " + DefaultTargetsText() + " (the defaults):\n"
           "                  drift 1/x or less, stiffness ratio and strength ratio at least, girder\n"
           "                  deflection L/x or less; over the input's \"targets\" key by key\n"
           "  --min-rank R    judge the width-thickness rank of every member: at least R (FA, FB or\n"
           "                  FC); without it the ranks are shown and not judged\n"
           "  --column-tiers K\n"
           "                  with --optimise: columns in tiers of K stories (1..7, default 1) counted\n"
           "                  from story 1; a column changes only at the first story of a tier\n"
           "  --csv           print CSV (RFC 4180, UTF-8) in place of the summary: a header, then one\n"
           "                  row per building and story; a building that fails has one row with\n"
           "                  its error, the others go on, and the exit status is 2\n"
           "  --csv-encoding E\n"
           "                  the CSV's encoding: utf-8 (default, for scripts), utf-8-bom or cp932\n"
           "                  (Shift-JIS); for Excel set up for Japanese take cp932 or utf-8-bom,\n"
           "                  which it opens as written (plain UTF-8 opens garbled there); with cp932\n"
           "                  a text that has no Shift-JIS form is named and nothing is written (exit 1)\n"
           "  --vary KEY=FROM:TO:STEP\n"
           "                  run each building once per value, FROM to TO inclusive; KEY is\n"
           "                  spanCalcDirection, spanShortDirection, storyHeights (every story),\n"
           "                  shortSideSpanCount, seismicZone or snow.depthCm; several --vary make a\n"
           "                  grid (with --summary or --csv)\n"
           "  --output FILE   (also -o FILE) write the text report to FILE\n"
           "  --pdf FILE      write the printed sheet (A4) to FILE as PDF\n"
           "  --document FILE write the calculation document (A4, Japanese) to FILE as PDF: every\n"
           "                  step from the loads to the judgement, tables, formulas and figures\n"
           "  --units UNITS   its units: t (default: t, t·m, t/m2) or si (kN, kN·m, kN/m2, N/mm2)\n"
           "  --face FACE     the typeface of the PDFs: gothic (default) or mincho\n"
           "                  (--pdf and --document on Linux only: the Windows build refuses them)\n"
           "  --help          (also -h) print this help\n"
           "  --version       print the version\n"
           "\n"
           "Input keys (one JSON object; story 1 is the ground story):\n"
           "  storyCount          integer 1..7 (required)\n"
           "  storyHeights        storyCount numbers > 0, m, story 1 first (required)\n"
           "  spanCalcDirection   number > 0, m, span in the calculation direction (required)\n"
           "  spanShortDirection  number > 0, m, span in the short-side direction (required)\n"
           "  shortSideSpanCount  integer >= 1, spans in the short-side direction (required)\n"
           "  columnBase          \"fixed\" (default) or \"pin\"\n"
           "  columnGrade         \"STKR400\", \"BCR295\", \"BCP235\", \"BCP325\", \"STKR490\" or\n"
           "                      \"unknown\" (default)\n"
           "  roof                {\"finish\", \"use\", \"specialLoad\"}: list texts of the load screen,\n"
           "                      special load in kg/m2 >= 0\n"
           "  floors              storyCount-1 such objects, the floor on top of story 1 first\n"
           "  girderSections      storyCount catalogue rows 1..42, story 1 first, checked again\n"
           "  columnSections      storyCount catalogue rows 1..42, likewise\n"
           "  targets             {\"drift\", \"stiffness\", \"strength\", \"deflection\"}: any of the limits\n"
           "                      (as --targets, which overrides them)\n"
           "  minRank             \"FA\", \"FB\" or \"FC\": the least width-thickness rank (--min-rank)\n"
           "  columnTiers         integer 1..7: stories per column tier (--column-tiers)\n"
           "  calcSpans           1..10 numbers > 0, m: the bays in the calculation direction, from\n"
           "                      column line 0 (default: one bay of spanCalcDirection)\n"
           "  analysis            \"portal\" (default: the one-bay hand method judges; the stiffness\n"
           "                      analysis is in --trace) or \"frame\" (the analysis judges: rows\n"
           "                      chosen again from its moments, its drifts, every column line,\n"
           "                      girders in bending with lateral buckling and in shear);\n"
           "                      several bays mean \"frame\", and \"portal\" is refused for them\n"
           "Design conditions (each optional; left out, the calculation is as without them):\n"
           "  seismicZone         Z, 0.7..1.0 (default 1.0)\n"
           "  soilType            1, 2 or 3: Tc 0.4, 0.6, 0.8 s and Rt from T = 0.03 x height\n"
           "                      (default none: Rt = 1)\n"
           "  route               \"1-1\", \"1-2\" or \"2\" (default): C0 0.3, 0.3, 0.2 and the route's scope\n"
           "  C0                  a larger C0 than the route's, up to 1.0\n"
           "  diaphragm           \"through\" (default) or \"inner\": route 1's column amplification\n"
           "  snow                {\"depthCm\" >= 0, \"unitWeight\" N/m2 per cm (20),\n"
           "                      \"heavySnowArea\" true/false (false)}\n"
           "  wind                {\"V0\" 30..46 m/s, \"roughness\" 1..4}\n"
           "  girderGrade         \"SN400B\" (default), \"SS400\" or \"SN490B\"\n"
           "  liveLoadUnits       \"kgf\" (default) or \"N\": the lists' live loads read as N/m2 x 10\n"
           "Ci = Z Rt Ai C0; the members take the larger of the seismic and the wind story shear.\n"
           "\n"
           "An input (standard input too) is at most 1 MB, with arrays and objects nested at most\n"
           "64 levels deep; text that is not UTF-8, a NUL byte or a key given twice in one object\n"
           "is refused.\n"
           "\n"
           "Every member is judged too: its capacity (the modulus its design moment requires over its\n"
           "section's, at most 1.0), the column's stress ratios, the girder's deflection and, with a\n"
           "minimum rank, the width-thickness rank.\n"
           "\n"
           "The optimiser keeps every member at least the row the initial selection picks and within\n"
           "its own checks, never puts a column on a narrower one (outer size) or on an earlier\n"
           "catalogue row, and changes columns only at the first story of each tier; it minimises\n"
           "the steel mass of one bay.\n"
           "\n"
           "With --summary or --csv several INPUT files may be given: one summary (or set of rows)\n"
           "per building and point of the --vary grid.\n"
           "\n"
           "Exit status: 0 done, 1 output could not be written, 2 bad usage or input,\n"
           "3 no catalogue rows meet the limits (--optimise; the reason on standard error).\n"
           "With several inputs, --vary or --csv: 2 when any building could not be read, else 3 when\n"
           "--optimise found no rows for any, else 0 (values that miss the limits do not count).\n";
}

// TAVRO_VERSION_TEXT is joined to " " as adjacent string literals, so it must expand to a string
// literal. Output is, for example, the program name, one space, the version and a newline.
std::string VersionText() { return std::string(kProgramName) + " " TAVRO_VERSION_TEXT "\n"; }

// The bare version text, with no program name and no newline.
std::string VersionNumber() { return TAVRO_VERSION_TEXT; }

}  // namespace tavro::cli
