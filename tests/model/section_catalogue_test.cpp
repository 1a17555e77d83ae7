// The built-in section catalogue: layout of the designations, the out-of-range rows,
// the order the selection relies on, lookup by text and rebuilding.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/section_catalogue.h"
#include "model/test_display_columns.h"

namespace tavro {
namespace {

using test::MeasureText;

struct TableView {
    const char* name;
    CatalogueTexts DesignState::*designations;
    std::array<CatalogueReals DesignState::*, 4> properties;  // property 1 is the selection modulus
    int (*find)(const DesignState&, std::string_view);
};

const TableView kTables[] = {
    {"girders",
     &DesignState::girderSectionNames,
     {&DesignState::girderModulus, &DesignState::girderInertia, &DesignState::girderRadiusY,
      &DesignState::girderPlasticModulus},
     &FindGirderRow},
    {"columns",
     &DesignState::columnSectionNames,
     {&DesignState::columnModulus, &DesignState::columnInertia, &DesignState::columnPlasticModulus,
      &DesignState::columnArea},
     &FindColumnRow},
};

DesignState BuiltState()
{
    DesignState s;
    BuildSectionCatalogue(s);
    return s;
}

// Runs check on each table in turn, naming the table in any failure.
template <typename Check>
void ForEachTable(Check check)
{
    const DesignState state = BuiltState();
    for (const TableView& table : kTables) {
        SCOPED_TRACE(table.name);
        check(table, state.*table.designations,
              [&](int p) -> const CatalogueReals& { return state.*table.properties[static_cast<std::size_t>(p - 1)]; },
              state);
    }
}

TEST(SectionCatalogue, EveryDesignationFillsSixteenColumns)
{
    ForEachTable([](const TableView&, const CatalogueTexts& names, auto, const DesignState&) {
        for (int r = 1; r <= kCatalogueRows; ++r) {
            SCOPED_TRACE("row " + std::to_string(r) + " \"" + names[r] + "\"");
            const auto measure = MeasureText(names[r]);
            EXPECT_EQ(measure.columns, 16u);
            // The two out-of-range rows carry two full-width characters in 14 characters.
            EXPECT_EQ(measure.characters, (r == 1 || r == kCatalogueRows) ? 14u : 16u);
        }
        EXPECT_NE(names[1].find("以下"), std::string::npos);
        EXPECT_NE(names[kCatalogueRows].find("以上"), std::string::npos);
    });
}

TEST(SectionCatalogue, OutOfRangeRowsRepeatTheirNeighbours)
{
    ForEachTable([](const TableView&, const CatalogueTexts& names, auto property, const DesignState&) {
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE("property " + std::to_string(p));
            EXPECT_EQ(property(p)[1], property(p)[2]);
            EXPECT_EQ(property(p)[42], property(p)[41]);
        }
        EXPECT_NE(names[1], names[2]);
        EXPECT_NE(names[42], names[41]);
    });
}

TEST(SectionCatalogue, SelectionModulusRisesStrictlyOverTheRealSections)
{
    ForEachTable([](const TableView&, const CatalogueTexts&, auto property, const DesignState&) {
        for (int r = 3; r <= 41; ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            EXPECT_LT(property(1)[r - 1], property(1)[r]);
        }
    });
}

TEST(SectionCatalogue, FindsEveryRowByItsExactTextOnly)
{
    ForEachTable([](const TableView& table, const CatalogueTexts& names, auto, const DesignState& state) {
        EXPECT_EQ(table.find(state, ""), 0);
        for (int r = 1; r <= kCatalogueRows; ++r) {
            const std::string& text = names[r];
            SCOPED_TRACE("row " + std::to_string(r) + " \"" + text + "\"");
            EXPECT_EQ(table.find(state, text), r);
            EXPECT_EQ(table.find(state, text + " "), 0);
            const std::string trimmed = text.substr(0, text.find_last_not_of(' ') + 1);
            ASSERT_NE(trimmed, text) << "every designation is padded with blanks";
            EXPECT_EQ(table.find(state, trimmed), 0);
        }
    });
}

// Rows named in the calculation's examples, looked up by text: a shifted or mistyped row shows here.
struct RowCase {
    const TableView& table;
    std::string_view designation;
    int row;
    std::array<double, 4> properties;
};

const RowCase kRowCases[] = {
    {kTables[0], "(H-150x75以下)  ", 1, {70, 666, 1.66, 102}},
    {kTables[0], "H-175x90x5x8    ", 3, {114, 1210, 2.06, 157}},
    {kTables[0], "H-300x150x6.5x9 ", 11, {381, 7210, 3.29, 542}},
    {kTables[0], "H-350x175x7x11  ", 14, {632, 13600, 3.95, 868}},
    {kTables[0], "H-294x200x8x12  ", 15, {650, 11300, 4.71, 859}},
    {kTables[0], "H-340x250x9x14  ", 19, {1090, 21700, 6.001, 1410}},
    {kTables[0], "H-450x200x9x14  ", 20, {1180, 33500, 4.401, 1680}},
    {kTables[0], "H-918x303x19x37 ", 41, {9480, 542000, 6.63, 13500}},
    {kTables[0], "(H-918x303以上) ", 42, {9480, 542000, 6.63, 13500}},
    {kTables[1], "(ﾛ-125x6以下)   ", 1, {103, 641, 122, 27.6}},
    {kTables[1], "ﾛ-200x200x6     ", 5, {283, 2830, 330, 45.6}},
    {kTables[1], "ﾛ-250x250x6     ", 8, {454, 5670, 524, 57.6}},
    {kTables[1], "ﾛ-250x250x9     ", 10, {647, 8090, 759, 84.6}},
    {kTables[1], "ﾛ-500x500x28    ", 35, {6670, 167000, 8160, 481.01}},
    {kTables[1], "ﾛ-550x550x28    ", 39, {8360, 230000, 10100, 537.01}},
    {kTables[1], "ﾛ-600x600x25    ", 41, {9440, 283000, 11300, 537.4}},
    {kTables[1], "(ﾛ-600x25以上)  ", 42, {9440, 283000, 11300, 537.4}},
};

TEST(SectionCatalogue, RowsHoldTheirPublishedValuesExactly)
{
    const DesignState state = BuiltState();
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(std::string(c.table.name) + " \"" + std::string(c.designation) + "\"");
        ASSERT_EQ(c.table.find(state, c.designation), c.row);
        for (std::size_t p = 0; p < 4; ++p) {
            SCOPED_TRACE("property " + std::to_string(p + 1));
            // Exact: 6.001, 4.401, 481.01 and 537.01 must not have lost their last digit.
            EXPECT_EQ((state.*c.table.properties[p])[c.row], c.properties[p]);
        }
    }
}

TEST(SectionCatalogue, BuildingWritesOnlyTheCatalogueAndAgainChangesNothing)
{
    DesignState before;
    before.storyCount = 3;
    before.storyHeights[2] = 4.5;
    before.girderSectionIndex[1] = 7;
    before.roofUseLabel = "歩行用";

    DesignState built = before;
    BuildSectionCatalogue(built);
    DesignState rebuilt = built;
    rebuilt.columnBaseType = 2;
    const DesignState expected = rebuilt;
    BuildSectionCatalogue(rebuilt);
    EXPECT_TRUE(rebuilt == expected);

    for (const TableView& table : kTables) {
        built.*table.designations = {};
        for (auto property : table.properties) built.*property = {};
    }
    EXPECT_TRUE(built == before) << "a field outside the catalogue was written";
}

// The plates a designation names, mm: H, B, tw, tf of an H section; B, B, t of a tube.
// Empty when the text does not have that form (the out-of-range rows).
std::array<double, 4> GirderPlates(std::string_view name)
{
    std::array<double, 4> d{};
    const std::string text(name);
    if (std::sscanf(text.c_str(), "H-%lfx%lfx%lfx%lf", &d[0], &d[1], &d[2], &d[3]) != 4) return {};
    return d;
}

std::array<double, 3> TubePlates(std::string_view name)
{
    std::array<double, 3> d{};
    const std::string text(name);
    if (std::sscanf(text.c_str(), "ﾛ-%lfx%lfx%lf", &d[0], &d[1], &d[2]) != 3) return {};
    return d;
}

// Rows 1 and 42 stand for the sections of rows 2 and 41.
int RealRow(int r) { return r == 1 ? 2 : r == kCatalogueRows ? kCatalogueRows - 1 : r; }

// Girder masses come from the plates the designation names: 2 B tf + (H - 2 tf) tw, in mm2,
// times 7.85 t/m3; column masses from the tabulated area. A slip in either column of the
// table makes the optimiser weigh the frame wrongly.
double GirderMassFromDesignation(std::string_view name)
{
    const auto [H, B, tw, tf] = GirderPlates(name);
    if (H == 0) return -1;
    return (2 * B * tf + (H - 2 * tf) * tw) * 0.00785;
}

TEST(SectionCatalogue, MassPerMetreAgreesWithTheSection)
{
    const auto girders = GirderCatalogue();
    const auto columns = ColumnCatalogue();
    for (int r = 1; r <= kCatalogueRows; ++r) {
        const int real = RealRow(r);  // out-of-range rows weigh as their neighbours
        const auto& g = girders[static_cast<std::size_t>(r - 1)];
        const auto& c = columns[static_cast<std::size_t>(r - 1)];
        const double girderExpected = GirderMassFromDesignation(girders[static_cast<std::size_t>(real - 1)].name);
        const double columnExpected = columns[static_cast<std::size_t>(real - 1)].area * 0.785;
        EXPECT_NEAR(g.massPerMetre, girderExpected, 1e-9 * girderExpected) << "girder row " << r << " " << g.name;
        EXPECT_NEAR(c.massPerMetre, columnExpected, 1e-9 * columnExpected) << "column row " << r << " " << c.name;
        EXPECT_GT(g.massPerMetre, 10) << "girder row " << r;
    }
}

// The width-thickness ranks read the tabulated plates, so every row's plates must be the
// ones its designation names (rows 1 and 42 those of their neighbours), and the designations
// of rows 1 and 42 must name those neighbours' sizes.
TEST(SectionCatalogue, PlatesAgreeWithTheDesignation)
{
    const auto girders = GirderCatalogue();
    const auto columns = ColumnCatalogue();
    for (int r = 1; r <= kCatalogueRows; ++r) {
        const auto& g = girders[static_cast<std::size_t>(r - 1)];
        const auto& c = columns[static_cast<std::size_t>(r - 1)];
        const auto gp = GirderPlates(girders[static_cast<std::size_t>(RealRow(r) - 1)].name);
        const auto cp = TubePlates(columns[static_cast<std::size_t>(RealRow(r) - 1)].name);
        ASSERT_GT(gp[0], 0) << "girder row " << RealRow(r);
        ASSERT_GT(cp[0], 0) << "column row " << RealRow(r);
        EXPECT_EQ((std::array{g.depth, g.width, g.webThickness, g.flangeThickness}), gp) << "girder row " << r;
        EXPECT_EQ(cp[0], cp[1]) << "column row " << r << " is not square";
        EXPECT_EQ((std::array{c.width, c.thickness}), (std::array{cp[0], cp[2]})) << "column row " << r;
    }
    EXPECT_NE(girders[0].name.find("H-150x75以下"), std::string_view::npos);
    EXPECT_NE(girders[kCatalogueRows - 1].name.find("H-918x303以上"), std::string_view::npos);
    EXPECT_NE(columns[0].name.find("ﾛ-125x6以下"), std::string_view::npos);
    EXPECT_NE(columns[kCatalogueRows - 1].name.find("ﾛ-600x25以上"), std::string_view::npos);
}

}  // namespace
}  // namespace tavro
