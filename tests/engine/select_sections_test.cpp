// Initial sections: the first catalogue row whose selection modulus covers 47 x the girder
// moment, or 50 x (STKR400) / 40 x (other grades) the column moment.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/calculation.h"
#include "engine/engine_test_support.h"

namespace tavro {
namespace {

using test::StateWithCatalogue;

// kInf gives nextafter its direction and also serves as the infinite moment. kNaN is the moment
// for which no comparison holds.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The largest moment whose product with factor does not exceed required; for the
// requirements the cases call exact, the product equals it.
double MomentFor(double required, double factor)
{
    // The quotient may round, so its product can land on either side of required. The first loop
    // steps down until the product fits. The second steps up while the next representable moment
    // still fits. For 70 and 47, the result is the last double whose product with 47 is at most
    // 70.
    double m = required / factor;
    while (m * factor > required) m = std::nextafter(m, -kInf);
    while (std::nextafter(m, kInf) * factor <= required) m = std::nextafter(m, kInf);
    return m;
}

// The smallest moment whose product exceeds required.
double MomentJustAbove(double required, double factor) { return std::nextafter(MomentFor(required, factor), kInf); }

// A nonzero exactRequirement makes the test assert that moment × 47 hits that value exactly, so
// the boundary is checked on its own side.
struct GirderCase {
    const char* name;
    double moment;
    double exactRequirement;  // 0: the product is not exact
    int row;
    const char* designation;
};

// Per these cases, a requirement of exactly 70 still picks row 1, while the next representable
// moment jumps to row 3. 632 gives row 14, 632.5 gives row 15 and 9480 gives row 41. Anything
// above 9480, including infinity, gives row 42. Zero, negative and NaN moments give row 1.
const GirderCase kGirderCases[] = {
    {"no moment", 0, 0, 1, "(H-150x75以下)  "},
    {"negative moment", -3, 0, 1, "(H-150x75以下)  "},
    {"exactly 70", MomentFor(70, 47), 70, 1, "(H-150x75以下)  "},
    {"just above 70", MomentJustAbove(70, 47), 0, 3, "H-175x90x5x8    "},
    {"at most 114", MomentFor(114, 47), 0, 3, "H-175x90x5x8    "},
    {"exactly 632", MomentFor(632, 47), 632, 14, "H-350x175x7x11  "},
    {"632.5", MomentFor(632.5, 47), 632.5, 15, "H-294x200x8x12  "},
    {"exactly 9480", MomentFor(9480, 47), 9480, 41, "H-918x303x19x37 "},
    {"just above 9480", MomentJustAbove(9480, 47), 0, 42, "(H-918x303以上) "},
    {"infinite", kInf, 0, 42, "(H-918x303以上) "},
    {"not a number", kNaN, 0, 1, "(H-150x75以下)  "},
};

TEST(SelectInitialSections, GirderTakesTheFirstRowThatCoversFortySevenTimesItsMoment)
{
    for (const GirderCase& c : kGirderCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh state, so no earlier selection carries over.
        DesignState s = StateWithCatalogue();
        // With one story, only story 1 is selected.
        s.storyCount = 1;
        s.girderDesignMoments[1] = c.moment;
        SelectInitialSections(s);
        if (c.exactRequirement != 0) {
            // Without this, a rounded moment could test the row just past the boundary instead of
            // the boundary itself.
            ASSERT_EQ(c.moment * 47, c.exactRequirement);
        }
        // NaN × 47 is NaN and equals nothing, so the isnan branch accepts it.
        EXPECT_TRUE(s.requiredGirderModulus == c.moment * 47 || std::isnan(c.moment));
        EXPECT_EQ(s.girderSectionIndex[1], c.row);
        // The name is read through the chosen index, which checks both the row and the catalogue
        // text.
        EXPECT_EQ(s.girderSectionNames[s.girderSectionIndex[1]], c.designation);
    }
}

struct ColumnCase {
    const char* name;
    std::int16_t grade;
    double moment;
    double required;
    int row;
    const char* designation;
};

// Grade 0 uses 10 × 50 = 500, while grades 1 and 2 use 10 × 40 = 400. With 236, grade 1 needs 9440
// (row 41) and grade 0 needs 11800 (row 42).
const ColumnCase kColumnCases[] = {
    {"10 t m, STKR400", 0, 10, 500, 10, "ﾛ-250x250x9     "},
    {"10 t m, BCR295", 1, 10, 400, 8, "ﾛ-250x250x6     "},
    {"10 t m, unknown grade", 2, 10, 400, 8, "ﾛ-250x250x6     "},
    {"no moment", 0, 0, 0, 1, "(ﾛ-125x6以下)   "},
    {"exactly 9440, BCR295", 1, 236, 9440, 41, "ﾛ-600x600x25    "},
    {"beyond 9440, STKR400", 0, 236, 11800, 42, "(ﾛ-600x25以上)  "},
    {"not a number", 0, kNaN, kNaN, 1, "(ﾛ-125x6以下)   "},
};

TEST(SelectInitialSections, ColumnFactorDependsOnTheGrade)
{
    for (const ColumnCase& c : kColumnCases) {
        SCOPED_TRACE(c.name);
        DesignState s = StateWithCatalogue();
        s.storyCount = 1;
        s.columnGradeChoice = c.grade;
        s.columnDesignMoments[1] = c.moment;
        SelectInitialSections(s);
        EXPECT_TRUE(s.requiredColumnModulus == c.required || std::isnan(c.required));
        EXPECT_EQ(s.columnSectionIndex[1], c.row);
        EXPECT_EQ(s.columnSectionNames[s.columnSectionIndex[1]], c.designation);
    }
}

TEST(SelectInitialSections, StoriesAboveTheCountKeepTheirRows)
{
    DesignState s = StateWithCatalogue();
    // The markers 21+ and 31+ lie above any row these small moments select, so a reselected story
    // is told apart from an untouched one.
    for (int k = 1; k <= kMaxStories; ++k) {
        s.girderSectionIndex[k] = static_cast<std::int16_t>(20 + k);
        s.columnSectionIndex[k] = static_cast<std::int16_t>(30 + k);
        s.girderDesignMoments[k] = 1.0 * k;
        s.columnDesignMoments[k] = 2.0 * k;
    }
    s.storyCount = 3;
    // This copy keeps the markers for comparison after the call.
    const DesignState before = s;
    SelectInitialSections(s);
    for (int k = 1; k <= kMaxStories; ++k) {
        SCOPED_TRACE("story " + std::to_string(k));
        if (k <= 3) {
            EXPECT_LT(s.girderSectionIndex[k], 20);
            EXPECT_LT(s.columnSectionIndex[k], 30);
        } else {
            EXPECT_EQ(s.girderSectionIndex[k], before.girderSectionIndex[k]);
            EXPECT_EQ(s.columnSectionIndex[k], before.columnSectionIndex[k]);
        }
    }
    // The working values are those of the top story.
    EXPECT_EQ(s.requiredGirderModulus, 3.0 * 47);
    EXPECT_EQ(s.requiredColumnModulus, 6.0 * 50);
}

}  // namespace
}  // namespace tavro
