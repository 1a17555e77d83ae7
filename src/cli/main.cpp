// tavro_k9_calc: the calculation without screens, from a JSON description of the building
// to the result sheet, the text report file or the design state as JSON.
#include <cerrno>
#include <cstdio>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "building_file/calc_request.h"
#include "building_file/input_text.h"
#include "cli/batch_run.h"
#include "cli/calc_options.h"
#include "cli/calculate_design.h"
#include "cli/document_pdf.h"
#include "cli/record_json.h"
#include "cli/sheet_output.h"
#include "cli/sheet_pdf.h"
#include "cli/state_json.h"
#include "cli/summary_output.h"
#include "engine/calculation_record.h"
#include "optimise/optimise_sections.h"
#include "os_files/error_text.h"
#include "os_files/process.h"
#include "report/calculation_document_builder.h"

namespace tavro::cli {
namespace {

// Writes each complaint as one line with a single fwrite and flushes it at once, so it is not held
// back in a buffer.
void Complain(const std::string& message)
{
    const std::string line = std::string(kProgramName) + ": " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// Writes text to standard output; false (and a message) when the system refused it.
bool WriteStdout(const std::string& text)
{
    // errno is cleared first so that a value left over from an earlier call is not reported. The
    // flush is checked too, because a buffered write can fail only when it is flushed. When no
    // errno was set, the message falls back to "write error".
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) != 0 || !written) {
        Complain(std::string("cannot write standard output: ") + (errno != 0 ? os::ErrorText(errno) : "write error"));
        return false;
    }
    return true;
}

// The record of the rows in the state: the optimiser's, the input's or the first selection's.
CalculationRecord RecordOf(const CalcRequest& request, const DesignState& state, const CalcOptions& options,
                           const DesignTargets& targets)
{
    // Any row given in the building file makes it the origin, but the optimiser takes precedence
    // because Run has already replaced those rows.
    const bool fromInput = !request.girderSections.empty() || !request.columnSections.empty();
    const RowsOrigin origin = options.optimise ? RowsOrigin::Optimiser
                              : fromInput      ? RowsOrigin::BuildingFile
                                               : RowsOrigin::InitialSelection;
    return RecordCalculation(state, {.limits = targets,
                                     .columnTiers = ColumnTiersOf(options, request.columnTiers),
                                     .rowsOrigin = origin,
                                     .entries = &request.entries});
}

std::string TraceJson(const CalcRequest& request, const DesignState& state, const CalcOptions& options,
                      const DesignTargets& targets)
{
    return CalculationRecordJson(RecordOf(request, state, options, targets));
}

// The calculation document of the rows in the state, its header naming the input file.
CalculationDocument DocumentOf(const CalcRequest& request, const DesignState& state, const CalcOptions& options,
                               const DesignTargets& targets)
{
    const std::string& input = options.inputPath;
    // The header gets the name after the last '/', or the whole path when there is no '/'.
    // Standard input gives an empty name.
    const std::size_t slash = input.rfind('/');
    return BuildCalculationDocument(
        RecordOf(request, state, options, targets),
        {.units = options.siUnits ? DocumentUnits::Si : DocumentUnits::Tonne,
         .program = "TAVRO-K9 Ver." + VersionNumber(),
         .buildingFile = input == kStdinName ? std::string() : input.substr(slash == std::string::npos ? 0 : slash + 1),
         .date = DocumentDateToday()});
}

int Run(const CalcOptions& options)
{
    // Every message refers to standard input as <stdin>.
    const std::string inputName = options.inputPath == kStdinName ? std::string("<stdin>") : options.inputPath;
    const InputText input = ReadInputText(options.inputPath);
    if (!input.ok) {
        Complain(InputFaultText(inputName, input));
        return kExitBadUsageOrInput;
    }
    const ParsedRequest parsed = ParseCalcRequest(input.text);
    if (!parsed.ok) {
        // A parse error that has a location is reported as file: where: message; otherwise it is
        // reported as file: message.
        const std::string where = parsed.error.where.empty() ? std::string() : parsed.error.where + ": ";
        Complain(inputName + ": " + where + parsed.error.message);
        return kExitBadUsageOrInput;
    }

    // The command line's limits replace the file's key by key before anything else, so the
    // optimiser, the judgement and every output see the same targets.
    const DesignTargets targets = TargetsOf(options, parsed.request.targets);
    DesignState state;
    if (!CalculateDesign(parsed.request, state)) {
        Complain(inputName + ": storyCount: the calculation refused the story count");
        return kExitBadUsageOrInput;
    }

    if (options.optimise) {
        // Rows given in the file are reported as unused, but the run goes on.
        if (!parsed.request.girderSections.empty() || !parsed.request.columnSections.empty()) {
            Complain(inputName + ": girderSections/columnSections are not used: --optimise chooses the rows");
        }
        const OptimiseOutcome optimum =
            OptimiseSections(state, targets, ColumnTiersOf(options, parsed.request.columnTiers));
        // When no optimum was found, or it could not be applied, the run ends with status 3 and
        // the optimiser's reason.
        if (!optimum.found || !ApplyOptimum(state, optimum)) {
            Complain(inputName + ": " + optimum.reason);
            return kExitNoRowsMeetTargets;
        }
    }

    // The state as calculated, before a sheet writer caps anything in it.
    const std::string json = !options.json       ? std::string()
                             : options.summary   ? SummaryJson(state, targets)
                                                 : DesignStateJson(state);
    const std::string summary = options.summary && !options.json ? SummaryText(state, targets) : std::string();
    const std::string trace = options.trace ? TraceJson(parsed.request, state, options, targets) : std::string();
    // The document is built only when --document was given, because building it needs the record
    // and today's date.
    const CalculationDocument document =
        options.documentPath ? DocumentOf(parsed.request, state, options, targets) : CalculationDocument{};

    // File outputs are written in this order: text report, sheet PDF, document. The first failure
    // stops the run, leaves the earlier files in place and writes nothing to standard output.
    if (options.outputPath) {
        const SheetResult written = WriteTextReportFile(state, *options.outputPath);
        if (written.outcome == SheetOutcome::Failed) {
            Complain("cannot write '" + *options.outputPath + "': " + written.reason);
            return kExitOutputFailed;
        }
    }
    if (options.pdfPath) {
        const SheetResult written = WriteSheetPdf(state, *options.pdfPath, options.gothic);
        if (written.outcome == SheetOutcome::Failed) {
            Complain("cannot write '" + *options.pdfPath + "': " + written.reason);
            return kExitOutputFailed;
        }
    }
    if (options.documentPath) {
        const SheetResult written = WriteDocumentPdf(
            document, options.gothic ? DocumentFace::Gothic : DocumentFace::Mincho, *options.documentPath);
        if (written.outcome == SheetOutcome::Failed) {
            Complain("cannot write '" + *options.documentPath + "': " + written.reason);
            return kExitOutputFailed;
        }
    }
    // Only one text goes to standard output, chosen in the order trace, JSON, summary. With --json
    // and --summary together, the JSON written is the summary form built above.
    if (options.trace) return WriteStdout(trace) ? kExitOk : kExitOutputFailed;
    if (options.json) return WriteStdout(json) ? kExitOk : kExitOutputFailed;
    if (options.summary) return WriteStdout(summary) ? kExitOk : kExitOutputFailed;
    // When a file was requested and no standard-output form was, the result sheet is not printed.
    if (options.outputPath || options.pdfPath || options.documentPath) return kExitOk;

    // The sheet is built in memory first, so a failure to build it leaves standard output
    // untouched.
    std::ostringstream sheet;
    const SheetResult printed = PrintResultSheet(state, sheet);
    if (printed.outcome == SheetOutcome::Failed) {
        Complain("cannot build the result sheet: " + printed.reason);
        return kExitOutputFailed;
    }
    return WriteStdout(sheet.str()) ? kExitOk : kExitOutputFailed;
}

int Main(int argc, char** argv)
{
    os::UseBinaryStandardStreams();
    // The strings in arguments own the text that the views in args point into, so arguments has to
    // live until parsing is done.
    const std::vector<std::string> arguments = os::Utf8Arguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    const CalcOptions options = ParseCalcOptions(args);
    switch (options.action) {
    case CalcAction::Help: return WriteStdout(HelpText()) ? kExitOk : kExitOutputFailed;
    case CalcAction::Version: return WriteStdout(VersionText()) ? kExitOk : kExitOutputFailed;
    // A usage error prints the parser's message, then the usage lines, and exits with status 2.
    case CalcAction::UsageError:
        Complain(options.error);
        std::fputs(UsageLine().c_str(), stderr);
        return kExitBadUsageOrInput;
    case CalcAction::Run: break;
    }
    // Batch runs are given the same standard-output writer and complaint function as single runs.
    if (IsBatch(options)) return RunBatch(options, WriteStdout, Complain);
    return Run(options);
}

}  // namespace
}  // namespace tavro::cli

int main(int argc, char** argv)
{
    // Any exception that escapes the run is reported as an internal error, and the program exits
    // with status 1.
    try {
        return tavro::cli::Main(argc, argv);
    } catch (const std::exception& e) {
        tavro::cli::Complain(std::string("internal error: ") + e.what());
    } catch (...) {
        tavro::cli::Complain("internal error");
    }
    return 1;
}
