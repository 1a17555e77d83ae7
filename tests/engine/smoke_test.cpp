/*
 * Runs the full calculation on a two-story, two-bay example and prints its story shears, section
 * rows and drift inverses. Only the run's success is asserted.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "engine/calculation.h"
#include "model/section_catalogue.h"
using namespace tavro;
TEST(Smoke, WorkedExample) {
  // The catalogue is built before the run.
  DesignState s; BuildSectionCatalogue(s); s.columnBaseType = 1;
  ScreenEntries e; e.storyCount = "2"; e.storyHeights[1] = "3.5"; e.storyHeights[2] = "3.5";
  e.spanCalcDirection = "6"; e.spanShortDirection = "6"; e.shortSideSpanCount = "2"; e.gradeChoice = 2;
  e.levels[2] = {"デッキPL (コンクリート50mm)", "歩行用", ""};
  e.levels[1] = {"デッキPL (コンクリート50mm)", "事務所", ""};
  ASSERT_TRUE(RunCalculation(s, e));
  std::printf("Q2=%.6f Q1=%.6f g=%d,%d c=%d,%d drift=%.3f,%.3f\n", s.storyShears[2], s.storyShears[1],
    s.girderSectionIndex[1], s.girderSectionIndex[2], s.columnSectionIndex[1], s.columnSectionIndex[2], s.storyDriftInverse[1], s.storyDriftInverse[2]);
}
