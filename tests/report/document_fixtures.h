// The buildings the document tests start from: deck-plate offices run through the whole
// calculation and recorded, and every text of a document in reading order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/calculation.h"
#include "engine/calculation_record.h"
#include "engine/load_tables.h"
#include "model/section_catalogue.h"
#include "report/calculation_document.h"

namespace tavro::test {

struct Building {
    int stories = 3;
    int gradeChoice = 2;   // 0 STKR400, 1 BCR295, 2 unknown
    int baseType = 2;      // 1 pin, 2 fixed
    std::optional<WidthThicknessRank> minRank;
};

// Deck-plate offices under a walked-on roof, 3.5 m stories, L = 7 m, B = 6 m in 3 spans.
inline CalculationRecord RecordOf(const Building& b)
{
    ScreenEntries in;
    in.storyCount = std::to_string(b.stories);
    for (int k = 1; k <= b.stories; ++k) in.storyHeights[k] = "3.5";
    in.spanCalcDirection = "7";
    in.spanShortDirection = "6";
    in.shortSideSpanCount = "3";
    in.gradeChoice = b.gradeChoice;
    for (int k = 1; k <= b.stories; ++k) {
        in.levels[k] = {std::string(kInitialFinish), std::string(k == b.stories ? kInitialRoofUse : kInitialFloorUse), ""};
    }
    DesignState s;
    BuildSectionCatalogue(s);
    s.columnBaseType = static_cast<std::int16_t>(b.baseType);
    EXPECT_TRUE(RunCalculation(s, in));
    DesignTargets limits;
    limits.minRank = b.minRank;
    return RecordCalculation(s, {.limits = limits, .entries = &in});
}

// Every text of the document in order: headings, paragraphs, table titles and cells, chart labels.
inline std::vector<std::string> Texts(const CalculationDocument& document)
{
    std::vector<std::string> texts;
    for (const DocBlock& block : document.blocks) {
        if (const auto* heading = std::get_if<DocHeading>(&block)) texts.push_back(heading->text);
        if (const auto* paragraph = std::get_if<DocParagraph>(&block)) texts.push_back(paragraph->text);
        if (const auto* table = std::get_if<DocTable>(&block)) {
            texts.insert(texts.end(), table->header.begin(), table->header.end());
            for (const auto& row : table->rows) {
                for (const DocCell& cell : row) texts.push_back(cell.text);
            }
        }
        if (const auto* chart = std::get_if<DocChart>(&block)) {
            texts.insert(texts.end(), chart->rowLabels.begin(), chart->rowLabels.end());
            for (const ChartSeries& series : chart->series) texts.push_back(series.name);
        }
    }
    return texts;
}

inline std::string All(const CalculationDocument& document)
{
    std::string all;
    for (const std::string& text : Texts(document)) all += text + "\n";
    return all;
}

}  // namespace tavro::test
