// The calculation document's content as a reviewer reads it: numbers in positional notation,
// counts as integers, the column's top and bottom as 柱頭 and 柱脚, every term defined before
// use, girders by the level they carry, steel named by its F, E stated, SI formulas in kN·m,
// and one text for the unknown column grade in every chapter.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "document_fixtures.h"
#include "report/calculation_document_builder.h"
#include "report/document_numbers.h"

namespace tavro::test {
namespace {

constexpr char kUnknownGrade[] = "不明（耐力比は BCR295 として、部材の検定は F = 235 として）";

CalculationDocument DocumentOf(const Building& b, DocumentUnits units)
{
    return BuildCalculationDocument(RecordOf(b), {.units = units, .program = "P", .buildingFile = "b.json", .date = "d"});
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<const DocTable*> Tables(const CalculationDocument& document)
{
    std::vector<const DocTable*> tables;
    for (const DocBlock& block : document.blocks) {
        if (const auto* table = std::get_if<DocTable>(&block)) tables.push_back(table);
    }
    return tables;
}

const DocTable* TableHeaded(const CalculationDocument& document, const std::string& first, const std::string& second)
{
    for (const DocTable* table : Tables(document)) {
        if (table->header.size() > 1 && table->header[0] == first && table->header[1] == second) return table;
    }
    return nullptr;
}

TEST(DocumentNumbers, FormulaTermsKeepFourSignificantDigitsWithoutAnExponent)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {81810.4, "81810"},     {0.000954249, "0.0009542"}, {438.44, "438.4"}, {41.014, "41.01"},
        {9999.7, "10000"},      {0.0019851, "0.001985"},    {1.0, "1.000"},    {-25020.2, "-25020"},
        {1234567.0, "1235000"}, {0.0, "0.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Number(c.value, Quantity::Term, DocumentUnits::Tonne), c.text);
        EXPECT_EQ(Number(c.value, Quantity::Term, DocumentUnits::Si), c.text);  // terms are not converted
    }
}

TEST(CalculationDocument, ReadsAsAReviewerExpectsInBothUnits)
{
    // Fixed bases give the first story's drift terms in the ten thousands.
    const Building building{.stories = 3, .gradeChoice = 2, .baseType = 2, .minRank = WidthThicknessRank::FC};
    for (const DocumentUnits units : {DocumentUnits::Tonne, DocumentUnits::Si}) {
        SCOPED_TRACE(units == DocumentUnits::Si ? "SI" : "t");
        const CalculationDocument document = DocumentOf(building, units);
        const std::string all = All(document);
        EXPECT_FALSE(std::regex_search(all, std::regex("[0-9]e[+-][0-9]"))) << "a number with an exponent";
        EXPECT_TRUE(Has(all, "（3 スパン）"));
        EXPECT_FALSE(Has(all, "3.0 スパン"));
        for (const char* gone : {"上端", "下端", "単位質量", "設計基準強度", "Fc", "Fg"}) EXPECT_FALSE(Has(all, gone)) << gone;
        for (const char* kept : {"柱頭", "柱脚", "基準強度", "7.85"}) EXPECT_TRUE(Has(all, kept)) << kept;
        EXPECT_TRUE(Has(all, "E\n205\u00a0000\nN/mm²\n")) << "E is stated in the conditions";

        // 均し is defined where it is first used.
        const std::vector<std::string> texts = Texts(document);
        const auto first = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return Has(t, "均し"); });
        ASSERT_NE(first, texts.end());
        EXPECT_TRUE(first->starts_with("均し：")) << *first;

        // The unknown grade reads the same in chapters 1, 2 and 5, and BCR295 nowhere else.
        EXPECT_GE(Count(all, kUnknownGrade), 3u);
        EXPECT_EQ(Count(all, "BCR295"), Count(all, kUnknownGrade));
    }
}

TEST(CalculationDocument, GirdersAreNamedByTheLevelTheyCarry)
{
    const CalculationDocument document = DocumentOf({.stories = 4, .gradeChoice = 2, .baseType = 2, .minRank = WidthThicknessRank::FC}, DocumentUnits::Tonne);
    const std::regex story("[1-7]階");
    for (const DocTable* table : Tables(document)) {
        for (const auto& row : table->rows) {
            if (row.empty() || !std::regex_match(row[0].text, story)) continue;
            // A story's row may name the girder above only with its level ("RF H-…").
            for (const DocCell& cell : row) EXPECT_FALSE(cell.text.starts_with("H-")) << row[0].text << " " << cell.text;
        }
    }
    const DocTable* summary = TableHeaded(document, "検定項目", "位置");
    ASSERT_NE(summary, nullptr);
    for (const auto& row : summary->rows) {
        if (row[0].text.starts_with("梁")) {
            EXPECT_TRUE(row[1].text.ends_with("F")) << row[0].text << " " << row[1].text;
        }
    }
    const DocTable* girders = TableHeaded(document, "床", "梁");
    ASSERT_NE(girders, nullptr);
    EXPECT_EQ(girders->rows.front()[0].text, "RF");
    for (const DocBlock& block : document.blocks) {
        if (const auto* chart = std::get_if<DocChart>(&block); chart && chart->series.size() == 2) {
            EXPECT_EQ(chart->rowLabels.front(), "4階 / RF");  // the design moments: girder and column per row
        }
    }
}

TEST(CalculationDocument, SiFormulasTakeTheValuesBesideThem)
{
    const CalculationRecord record = RecordOf({.stories = 3, .gradeChoice = 0, .baseType = 1, .minRank = {}});
    const CalculationDocument document =
        BuildCalculationDocument(record, {.units = DocumentUnits::Si, .program = "P", .buildingFile = "", .date = ""});
    for (const std::string& text : Texts(document)) {
        EXPECT_FALSE(std::regex_search(text, std::regex(R"(\((t|t·m|t/m²|t/cm²)\))"))) << "a tonne unit: " << text;
    }
    const std::string all = All(document);
    EXPECT_TRUE(Has(all, "梁 Z = 47 × (M / g)"));
    EXPECT_TRUE(Has(all, "Mpc = r × F × Zp / 1000"));
    EXPECT_TRUE(Has(all, "Ny = F × A / 10"));

    // The drift table's M is the story moment in kN·m.
    const DocTable* drift = TableHeaded(document, "階", "M (kN·m)");
    ASSERT_NE(drift, nullptr);
    ASSERT_EQ(drift->rows.size(), record.stories.size());
    EXPECT_EQ(drift->rows.back()[1].text, Number(record.stories.front().storyShearMoment, Quantity::Moment, DocumentUnits::Si));
    // The formulas as printed give the printed values: F in N/mm², A and Zp in cm².
    for (const JointRecord& j : record.joints) {
        SCOPED_TRACE(j.joint);
        const StoryRecord& upper = record.stories[static_cast<std::size_t>(j.joint)];
        const double F = InUnits(j.columnDesignStrength, Quantity::Stress, DocumentUnits::Si);
        EXPECT_NEAR(F * upper.column.area / 10, InUnits(j.upperYieldAxial, Quantity::Force, DocumentUnits::Si), 1e-6);
        EXPECT_NEAR(j.upperMomentReduction * F * upper.column.plasticModulus / 1000,
                    InUnits(j.upperColumnPlasticMoment, Quantity::Moment, DocumentUnits::Si), 1e-6);
    }
}

TEST(CalculationDocument, AKnownGradeIsNamedAsItIs)
{
    const struct {
        int choice;
        const char* grade;
    } cases[] = {{0, "STKR400"}, {1, "BCR295"}};
    for (const auto& c : cases) {
        const std::string all = All(DocumentOf({.stories = 2, .gradeChoice = c.choice, .baseType = 2, .minRank = {}}, DocumentUnits::Tonne));
        EXPECT_GE(Count(all, c.grade), 3u) << c.grade;
        EXPECT_FALSE(Has(all, "不明")) << c.grade;
    }
}

}  // namespace
}  // namespace tavro::test
