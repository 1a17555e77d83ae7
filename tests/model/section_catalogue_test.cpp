#include <gtest/gtest.h>
#include "model/section_catalogue.h"
using namespace tavro;
TEST(Catalogue, Builds) { DesignState s; BuildSectionCatalogue(s); EXPECT_EQ(FindGirderRow(s, "H-150x75x5x7    "), 2); }
