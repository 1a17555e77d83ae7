// The chapter on the frame analysis: the comparison with the hand method per story and line
// (ratios of the analysis to the hand values), the drawings with every member's moments and
// every node's displacement, the magnification of the deformed shape, and the mode it states.
#include <gtest/gtest.h>

#include <cmath>

#include "document_fixtures.h"
#include "report/document_frame.h"
#include "report/document_numbers.h"

namespace tavro::test {
namespace {

// The record with an analysis of two bays over its stories: drift and moments scaled from the
// hand values.
CalculationRecord WithAnalysis(CalculationRecord r)
{
    FrameAnalysis a;
    a.ok = true;
    a.spans = {7, 5};
    for (const StoryRecord& s : r.stories) {
        a.heights.push_back(s.height);
        a.gravityLoads.push_back(2);
        a.lateralForces.push_back(1);
        a.storyShears.push_back(3);
    }
    const int n = static_cast<int>(r.stories.size());
    for (int level = 0; level <= n; ++level) {
        for (int line = 0; line < 3; ++line) {
            a.nodes.push_back({level, line, 0, 0, {}, {10.0 * level, -0.1 * line, 0.001}});
        }
    }
    for (const StoryRecord& s : r.stories) {
        FrameStory story{s.story, {}, 0, 1};
        for (int line = 0; line < 3; ++line) {
            // Line 1 (the interior) drifts twice the hand value: half its 1/R.
            story.lineDriftInverses.push_back(line == 1 ? s.driftInverse / 2 : s.driftInverse);
            a.columns.push_back({s.story, line, 300, 8000, {0, 0, 1, -1},
                                 {0, 0, -1.5 * s.columnBottomSeismicMoment, 0.5 * s.columnTopSeismicMoment}});
        }
        story.driftInverse = s.driftInverse / 2;
        a.stories.push_back(story);
        for (int span = 1; span <= 2; ++span) {
            a.girders.push_back({s.story, span, 100, 20000, {0, 0, 0, -2, -2, 3},
                                 {0, 0, 0, s.girderSeismicMoment * 1.25, -s.girderSeismicMoment, 0.1}});
        }
    }
    r.frame = a;
    return r;
}

const DocTable* TableHeaded(const CalculationDocument& d, const std::string& first, const std::string& second)
{
    for (const DocBlock& block : d.blocks) {
        const auto* table = std::get_if<DocTable>(&block);
        if (table && table->header.size() > 1 && table->header[0] == first && table->header[1] == second) return table;
    }
    return nullptr;
}

TEST(DocumentFrame, ComparesEveryStoryAndLineWithTheHandMethod)
{
    const CalculationRecord record = WithAnalysis(RecordOf({.stories = 2, .gradeChoice = 0, .baseType = 2, .minRank = {}}));
    ASSERT_EQ(record.stories.size(), 2u);
    CalculationDocument document;
    WriteFrameAnalysis(document, DocumentUnits::Tonne, "8. 架構解析", record, false);

    const DocTable* drift = TableHeaded(document, "階", "通り");
    ASSERT_NE(drift, nullptr);
    ASSERT_EQ(drift->rows.size(), 6u);  // 2 stories × 3 lines, the top story first
    EXPECT_EQ(drift->rows[0][0].text, "2階");
    EXPECT_EQ(drift->rows[0][1].text, "X1");
    const std::vector<std::string> ratios = {drift->rows[3][4].text, drift->rows[4][4].text, drift->rows[5][4].text};
    EXPECT_EQ(ratios, (std::vector<std::string>{"1.000", "2.000", "1.000"}));  // story 1, lines X1..X3

    const DocTable* columns = nullptr;
    for (const DocBlock& block : document.blocks) {
        const auto* t = std::get_if<DocTable>(&block);
        if (t && t->header.size() == 8 && t->header[1] == "通り") columns = t;
    }
    ASSERT_NE(columns, nullptr);
    ASSERT_EQ(columns->rows.size(), 6u);
    EXPECT_EQ(columns->rows[5][4].text, "0.500");  // top: 0.5 × the hand value
    EXPECT_EQ(columns->rows[5][7].text, "1.500");  // bottom: the sign left out

    const DocTable* girders = TableHeaded(document, "床", "スパン");
    ASSERT_NE(girders, nullptr);
    ASSERT_EQ(girders->rows.size(), 4u);
    EXPECT_EQ(girders->rows[0][0].text, "RF");
    EXPECT_EQ(girders->rows[0][5].text, "1.250");  // the larger end over the hand value

    const std::string all = All(document);
    EXPECT_NE(all.find("解析は参考"), std::string::npos);
    CalculationDocument judged;
    WriteFrameAnalysis(judged, DocumentUnits::Tonne, "8. 架構解析", record, true);
    EXPECT_NE(All(judged).find("判定は、この解析の値による"), std::string::npos);
}

TEST(DocumentFrame, DrawsTheFrameItsDeformedShapeAndBothMomentDiagrams)
{
    const CalculationRecord record = WithAnalysis(RecordOf({.stories = 2, .gradeChoice = 0, .baseType = 1, .minRank = {}}));
    const FrameAnalysis& analysis = record.frame;
    CalculationDocument document;
    WriteFrameAnalysis(document, DocumentUnits::Si, "8. 架構解析", record, false);
    std::vector<const DocFrameDiagram*> drawings;
    for (const DocBlock& block : document.blocks) {
        if (const auto* d = std::get_if<DocFrameDiagram>(&block)) drawings.push_back(d);
    }
    ASSERT_EQ(drawings.size(), 4u);
    const FrameDiagramKind kinds[] = {FrameDiagramKind::Elevation, FrameDiagramKind::Deformed, FrameDiagramKind::Moment,
                                      FrameDiagramKind::Moment};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawings[i]->kind, kinds[i]);
        EXPECT_EQ(drawings[i]->spans, analysis.spans);
        EXPECT_EQ(drawings[i]->spanTexts, (std::vector<std::string>{"7.000", "5.000"}));
        EXPECT_FALSE(drawings[i]->fixedBase);
    }
    const DocFrameDiagram& deformed = *drawings[1];
    ASSERT_EQ(deformed.nodes.size(), analysis.nodes.size());
    EXPECT_EQ(deformed.nodes.back().ux, 20);  // K's, not G's
    // The roof moves 20 mm on a 7 m building: magnified 20 times (0.4 m, under a tenth of 7 m).
    EXPECT_EQ(deformed.displacementScale, 20);
    EXPECT_NE(deformed.note.find("20 倍"), std::string::npos) << deformed.note;

    const DocFrameDiagram& seismic = *drawings[3];
    ASSERT_EQ(seismic.columns.size(), 6u);
    ASSERT_EQ(seismic.girders.size(), 4u);
    const StoryRecord& first = record.stories.front();
    EXPECT_NEAR(seismic.columns[0].start, -1.5 * first.columnBottomSeismicMoment * kGravity, 1e-9);  // kN·m
    EXPECT_EQ(seismic.columns[0].startText, Number(-1.5 * first.columnBottomSeismicMoment, Quantity::Moment, DocumentUnits::Si));
    EXPECT_EQ(drawings[2]->girders[0].midText, Number(3, Quantity::Moment, DocumentUnits::Si));  // G's midspan
}

TEST(DocumentFrame, NoChapterWithoutAnAnalysis)
{
    CalculationRecord record = RecordOf({.stories = 2, .gradeChoice = 0, .baseType = 2, .minRank = {}});
    record.frame = {};
    CalculationDocument document;
    WriteFrameAnalysis(document, DocumentUnits::Tonne, "8. 架構解析", record, false);
    EXPECT_TRUE(document.blocks.empty());
}

TEST(DocumentFrame, MagnificationIsOneTwoOrFiveTimesAPowerOfTen)
{
    const struct {
        double mm, height, magnification;
    } cases[] = {{20, 7, 20}, {45.3, 24.6, 50}, {1, 10, 1000}, {2000, 10, 1}, {0, 10, 1}, {NAN, 10, 1}, {10, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(DisplacementMagnification(c.mm, c.height), c.magnification) << c.mm << " mm, " << c.height << " m";
    }
}

}  // namespace
}  // namespace tavro::test
