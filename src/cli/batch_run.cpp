// The batch run: inputs times variants, each one building.
#include "cli/batch_run.h"

#include "building_file/calc_request.h"
#include "building_file/input_text.h"
#include "cli/calculate_design.h"
#include "cli/csv_output.h"
#include "cli/summary_output.h"
#include "cli/vary_option.h"
#include "optimise/optimise_sections.h"
#include "report/shift_jis.h"

namespace tavro::cli {
namespace {

// One building's result within the batch. When ok is false, badInput decides which exit status the
// failure counts toward: true for input that could not be read, parsed or calculated, false for an
// optimisation that found no rows.
struct Building {
    bool ok = false;
    bool badInput = false;  // else a failed optimisation
    std::string error;      // "where: message" as the single run says it
    DesignState state;
    DesignTargets targets;  // the file's limits with the command line's over them
};

// The variant is applied to the raw text before parsing, so values set by --vary pass the same
// checks as the file's own. badInput is set before the first check, so every early return counts
// as bad input; only the optimiser's failure clears it again.
Building Calculate(const std::string& text, const Variant& variant, const CalcOptions& options)
{
    Building b;
    const ParsedRequest parsed = ParseCalcRequest(ApplyVariant(text, variant));
    b.badInput = true;
    if (!parsed.ok) {
        // A parse error with no location gives the message alone; otherwise the result is "where:
        // message".
        b.error = parsed.error.where.empty() ? parsed.error.message : parsed.error.where + ": " + parsed.error.message;
        return b;
    }
    if (!CalculateDesign(parsed.request, b.state)) {
        b.error = "storyCount: the calculation refused the story count";
        return b;
    }
    // The limits are only worked out once the calculation has succeeded, so a failed building
    // keeps default targets. The command line's lists and rank are laid over the file's limits.
    b.targets = TargetsOf(options, parsed.request.targets);
    if (options.optimise) {
        const OptimiseOutcome optimum = OptimiseSections(b.state, b.targets, ColumnTiersOf(options, parsed.request.columnTiers));
        // A row set that was found but could not be applied is reported the same way as one that
        // was not found, using the optimiser's reason.
        if (!optimum.found || !ApplyOptimum(b.state, optimum)) {
            b.badInput = false;
            b.error = optimum.reason;
            return b;
        }
    }
    b.ok = true;
    return b;
}

// For example, "a.json" with a variant whose text is empty gives "== a.json ==\n"; otherwise the
// variant's text follows the name after one space.
std::string Heading(const std::string& file, const Variant& variant)
{
    const std::string values = VariantText(variant);
    return "== " + file + (values.empty() ? "" : " " + values) + " ==\n";
}

}  // namespace

// CSV counts as a batch even for one input with no --vary, so the CSV format is only produced
// here.
bool IsBatch(const CalcOptions& options)
{
    return options.csv || !options.vary.empty() || options.inputPaths.size() > 1;
}

// The --vary keys are collected in command-line order so that the CSV header's columns match the
// grid built from the same ranges.
int RunBatch(const CalcOptions& options, const std::function<bool(const std::string&)>& write,
             const std::function<void(const std::string&)>& complain)
{
    std::vector<std::string> keys;
    for (const VaryRange& range : options.vary) keys.push_back(range.key);
    const std::vector<Variant> grid = VaryGrid(options.vary);
    bool anyBad = false;
    bool anyNotMet = false;
    bool first = true;
    // A CSV in code page 932 is gathered and encoded whole at the end, so that a text with no
    // Shift-JIS form leaves nothing written; UTF-8 goes out piece by piece.
    const bool gather = options.csv && options.csvEncoding == CsvEncoding::Cp932;
    std::string gathered;
    // put sends each piece through write at once, or only appends it when gathering. While
    // gathering, put cannot fail, so a write failure can then only come from the final write.
    const auto put = [&](const std::string& piece) {
        if (!gather) return write(piece);
        gathered += piece;
        return true;
    };
    // The byte-order mark goes straight to write before the header. Utf8Bom never gathers, so its
    // order is kept.
    if (options.csv && options.csvEncoding == CsvEncoding::Utf8Bom && !write("\xEF\xBB\xBF")) return kExitOutputFailed;
    if (options.csv && !put(CsvHeader(keys))) return kExitOutputFailed;

    for (const std::string& path : options.inputPaths) {
        const std::string name = path == kStdinName ? std::string("<stdin>") : path;
        // Each input is read once and reused for every grid point. An input that cannot be read
        // fails once per point, so every point still gets its own row or section.
        const InputText input = ReadInputText(path);
        for (const Variant& variant : grid) {
            Building b;
            if (input.ok) {
                b = Calculate(input.text, variant, options);
            } else {
                b.badInput = true;
                b.error = InputFaultText(name, input);
            }
            std::string out;
            // A read failure's text already names the input, so only calculation errors get the
            // name put in front.
            const std::string message = input.ok ? name + ": " + b.error : b.error;
            if (!b.ok) {
                (b.badInput ? anyBad : anyNotMet) = true;
                complain(message + (variant.empty() ? "" : " (" + VariantText(variant) + ")"));
            }
            if (options.csv) {
                out = b.ok ? CsvStoryRows(name, variant, b.state, b.targets) : CsvErrorRow(name, variant, b.error);
            } else {
                // Sections after the first are separated by a blank line. A failed building shows
                // its message where its summary would be.
                out = (first ? "" : "\n") + Heading(name, variant) + (b.ok ? SummaryText(b.state, b.targets) : message + "\n");
            }
            first = false;
            // The first piece that cannot be written ends the whole run. The remaining buildings
            // are not calculated.
            if (!put(out)) return kExitOutputFailed;
        }
    }
    // If any character has no cp932 form, nothing at all has been written at this point, because
    // the header and every row are still in gathered.
    if (gather) {
        const ShiftJisText encoded = EncodeCp932(gathered);
        if (!encoded.ok) {
            complain("cannot write the CSV in cp932: " + encoded.reason +
                     " (--csv-encoding utf-8-bom writes every character)");
            return kExitOutputFailed;
        }
        if (!write(encoded.bytes)) return kExitOutputFailed;
    }
    // Bad input takes precedence over unmet limits: a run with both returns the bad-input status.
    return anyBad ? kExitBadUsageOrInput : anyNotMet ? kExitNoRowsMeetTargets : kExitOk;
}

}  // namespace tavro::cli
