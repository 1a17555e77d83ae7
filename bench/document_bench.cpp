// Speed of the calculation document of the seven-story example (examples/) as PDF: the
// record, the document and its pages drawn into a PDF in memory, as the calculator's
// --document and the preview's "PDF保存" make it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <fstream>
#include <sstream>
#include <string>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "engine/calculation_record.h"
#include "report/calculation_document_builder.h"
#include "sheet_render/document_painter.h"

namespace tavro::bench {
namespace {

void DocumentPdf7Stories(benchmark::State& loop)
{
    std::ifstream file(TAVRO_SOURCE_DIR "/examples/seven-story-mixed-uses.json");
    std::stringstream text;
    text << file.rdbuf();
    const ParsedRequest parsed = ParseCalcRequest(text.str());
    DesignState state;
    if (!parsed.ok || !cli::CalculateDesign(parsed.request, state)) {
        loop.SkipWithError("cannot read the seven-story example");
        return;
    }
    QByteArray pdf;
    int pages = 0;
    for (auto _ : loop) {
        const CalculationRecord record = RecordCalculation(state, {.limits = {}, .rowsOrigin = {}, .entries = &parsed.request.entries});
        const CalculationDocument document = BuildCalculationDocument(
            record, {.program = "TAVRO-K9 Ver.4.01", .buildingFile = "seven-story-mixed-uses.json", .date = "2026年12月13日"});
        QString failure;
        pdf = CalculationDocumentPdf(document, DocumentFace::Gothic, &failure, &pages);
        if (pdf.isEmpty()) loop.SkipWithError(failure.toStdString().c_str());
        benchmark::DoNotOptimize(pdf.data());
    }
    loop.counters["pages"] = pages;
    loop.counters["bytes"] = static_cast<double>(pdf.size());
}

BENCHMARK(DocumentPdf7Stories)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);  // fonts and the PDF writer need one
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
