// Design conditions against hand-computed values: Rt, Ci, route scope and amplification,
// snow, wind, steel grades and the live-load units; and the defaults changing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/design_judgement.h"
#include "engine/member_checks.h"
#include "engine/section_checks.h"
#include "engine/section_selection.h"
#include "engine_test_support.h"

namespace tavro {
namespace {

// Sets the conditions before the run. A failed run is only recorded, and the state is still
// returned so the test can go on.
DesignState Calculated(const ScreenEntries& in, const DesignConditions& conditions, std::int16_t base = test::kPinBase)
{
    DesignState s = test::StateWithCatalogue(base);
    s.conditions = conditions;
    EXPECT_TRUE(RunCalculation(s, in));
    return s;
}

TEST(DesignConditions, RtTakesItsThreeBranches)
{
    struct Case {
        double T, Tc, Rt;
    };
    const Case cases[] = {
        {0.3, 0.4, 1},     // T < Tc
        {0.4, 0.4, 1},     // T = Tc starts the parabola at 1
        {0.6, 0.4, 0.95},  // 1 - 0.2 (0.6/0.4 - 1)^2
        {0.8, 0.4, 0.8},   // 2 Tc: 1.6 x 0.4 / 0.8, where the parabola also ends
        {1.0, 0.4, 0.64},  // 1.6 x 0.4 / 1.0
        {0.9, 0.6, 0.95},  // soil 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("T " + std::to_string(c.T) + " Tc " + std::to_string(c.Tc));
        EXPECT_NEAR(VibrationCharacteristic(c.T, c.Tc), c.Rt, 1e-12);
    }
    // Soil type 3 gives Tc = 0.8; soil type 0 gives a result that tests false.
    EXPECT_EQ(SoilPeriod(3), 0.8);
    EXPECT_FALSE(SoilPeriod(0));
}

TEST(DesignConditions, ShearCoefficientIsZRtAiC0)
{
    // Seven stories of 4 m: T = 0.84 s, on soil 1 Rt = 1.6 x 0.4 / 0.84 = 0.761905; Z = 0.8
    ScreenEntries in = test::UniformBuilding(7);
    for (int k = 1; k <= 7; ++k) in.storyHeights[k] = "4";
    // The default conditions serve as the baseline, with every coefficient at 1 except C0.
    const DesignState plain = Calculated(in, {});
    DesignConditions c;
    c.seismicZone = 0.8;
    c.soilType = 1;
    const DesignState s = Calculated(in, c);
    // T = 0.03 x 7 x 4 = 0.84.
    EXPECT_NEAR(s.conditionValues.T, 0.84, 1e-12);
    EXPECT_NEAR(s.conditionValues.Rt, 0.7619047619, 1e-9);
    // At the base Ai = 1, so Ci = 0.8 x 0.761905 x 1 x 0.2 = 0.121905.
    EXPECT_NEAR(s.conditionValues.Ci[1], 0.1219047619, 1e-9);
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE("story " + std::to_string(k));
        // Z and Rt scale every story the same way, so each shear is the plain shear times 0.8 x
        // 0.761905.
        EXPECT_NEAR(s.storyShears[k], plain.storyShears[k] * 0.8 * 0.7619047619, 1e-9);
        EXPECT_NEAR(s.conditionValues.Ci[k], plain.conditionValues.Ci[k] * 0.8 * 0.7619047619, 1e-9);
    }
}

TEST(DesignConditions, TheDefaultsAndTheirExplicitValuesChangeNoBit)
{
    DesignConditions explicitDefaults;
    explicitDefaults.C0 = 0.2;
    explicitDefaults.girderGrade = GirderGrade::SS400;
    for (int n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        DesignState plain = Calculated(test::UniformBuilding(n), {}, test::kFixedBase);
        DesignState same = Calculated(test::UniformBuilding(n), explicitDefaults, test::kFixedBase);
        // The conditions are copied across so the comparison covers only the computed results.
        same.conditions = plain.conditions;
        EXPECT_TRUE(plain == same);
        // At the base Ai = 1 and Z = Rt = 1, so Ci equals C0.
        EXPECT_EQ(plain.conditionValues.Ci[1], 0.2);
    }
}

TEST(DesignConditions, RouteOneRaisesC0AndAmplifiesTheColumnsSeismicStress)
{
    const ScreenEntries in = test::UniformBuilding(2);
    const DesignState route2 = Calculated(in, {});
    DesignConditions c;
    c.route = DesignRoute::Route11;
    const DesignState route11 = Calculated(in, c);
    // Route 1-1 raises C0 from 0.2 to 0.3, which gives 1.5 times the shear.
    EXPECT_EQ(route11.conditionValues.C0, 0.3);
    EXPECT_NEAR(route11.storyShears[1], 1.5 * route2.storyShears[1], 1e-12);
    // STKR through diaphragm: 1.4, so the column's short-term moment gains 0.4 x its seismic moment
    const int row = route11.columnSectionIndex[1];
    const double M = route11.storyShearMoments[1];
    const double seismic = std::max(route11.columnTopSeismicMoments[1], route11.columnBottomSeismicMoments[1]);
    // With a through diaphragm the amplification factor is 1.4, so the column's short-term moment
    // gains 0.4 times its larger end seismic moment.
    EXPECT_NEAR(ColumnStress(route11, 1, row).momentShort, route11.columnDesignMoments[1] + 0.4 * seismic, 1e-9);
    EXPECT_GT(M, 0);
    c.diaphragm = Diaphragm::Inner;
    const DesignState inner = Calculated(in, c);
    // With an inner diaphragm the factor drops to 1.3, which gives the 0.3 term.
    EXPECT_NEAR(ColumnStress(inner, 1, row).momentShort, inner.columnDesignMoments[1] + 0.3 * seismic, 1e-9);
    // Explicit C0 above the route's
    c.C0 = 0.35;
    // An explicit C0 above the route's minimum is kept.
    EXPECT_EQ(Calculated(in, c).conditionValues.C0, 0.35);
    // Drift, stiffness and strength ratio are shown, not judged
    DesignState stiff = route11;
    // An inverse drift of 10 passes under route 1-1, where drift is only shown, but fails once the
    // route is 2.
    stiff.storyDriftInverse[1] = 10;
    EXPECT_TRUE(JudgeDesign(stiff, {}).stories[1].driftOk);
    stiff.conditions.route = DesignRoute::Route2;
    EXPECT_FALSE(JudgeDesign(stiff, {}).stories[1].driftOk);
}

TEST(DesignConditions, RouteScopeNamesWhatIsOutside)
{
    struct Case {
        const char* name;
        DesignRoute route;
        int stories;
        const char* span;
        const char* spanCount;
        std::vector<double> bays;  // the frame's bays when several are given
        bool ok;
        const char* reason;
    };
    // Areas are the stories times the span times the short side: 4 x 6 x (6 x 4) = 576 and 2 x 18
    // x 24 = 864. The height is stories x 3.5, as in 4 x 3.5 = 14.
    const Case cases[] = {
        {"1-1 span", DesignRoute::Route11, 2, "7.2", "2", {}, false, "ルート1-1の適用範囲外（スパン 7.2 m > 6 m）"},
        {"1-1 within", DesignRoute::Route11, 3, "6", "2", {}, true, ""},
        {"1-1 stories and area", DesignRoute::Route11, 4, "6", "4", {}, false,
         "ルート1-1の適用範囲外（階数 4 > 3、高さ 14 m > 13 m、延べ面積 576 m² > 500 m²）"},
        {"1-2 one story up to 3000", DesignRoute::Route12, 1, "12", "8", {}, true, ""},
        {"1-2 two stories", DesignRoute::Route12, 2, "12", "4", {}, false, "ルート1-2の適用範囲外（延べ面積 576 m² > 500 m²）"},
        {"2 height", DesignRoute::Route2, 7, "6", "2", {}, true, ""},
        {"1-1 every bay counts", DesignRoute::Route11, 2, "6", "4", {6, 6, 6}, false,
         "ルート1-1の適用範囲外（延べ面積 864 m² > 500 m²）"},
        {"1-1 longest bay", DesignRoute::Route11, 1, "5", "2", {5, 6.5}, false,
         "ルート1-1の適用範囲外（スパン 6.5 m > 6 m）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenEntries in = test::UniformBuilding(c.stories);
        in.spanCalcDirection = c.span;
        in.spanShortDirection = "6";
        in.shortSideSpanCount = c.spanCount;
        DesignConditions conditions;
        conditions.route = c.route;
        DesignState s = Calculated(in, conditions);
        // The bays are written after the run and the condition values recomputed, so the scope
        // reads the whole list of bays: their sum for the area and the longest for the span limit.
        if (!c.bays.empty()) {
            s.calcSpanCount = static_cast<std::int16_t>(c.bays.size());
            for (std::size_t j = 0; j < c.bays.size(); ++j) s.calcSpans[static_cast<int>(j) + 1] = c.bays[j];
            ComputeConditionValues(s);
        }
        EXPECT_EQ(s.conditionValues.scope.ok, c.ok);
        EXPECT_EQ(s.conditionValues.scope.reason, c.reason);
        EXPECT_EQ(JudgeDesign(s, {}).scope.ok, c.ok);
        if (!c.ok) {
            // A building outside the route's scope fails the whole judgement.
            EXPECT_FALSE(JudgeDesign(s, {}).allOk);
        }
    }
}

TEST(DesignConditions, HeavySnowLoadsTheRoofAndTheSnowCaseChecksItsMembers)
{
    // 100 cm x 20 N/m2/cm = 2000 N/m2 = 0.203943 t/m2 on a deck roof walked on (0.43 / 0.36)
    DesignConditions c;
    c.snow = {100, 20, true};
    const DesignState s = Calculated(test::UniformBuilding(1), c);
    EXPECT_NEAR(s.conditionValues.snowLoad, 0.2039432426, 1e-9);
    // 0.43 + 0.7 x 0.2039 = 0.5728.
    EXPECT_NEAR(s.roofLoads[1], 0.5727602698, 1e-9);  // + 0.7 S
    // 0.36 + 0.35 x 0.2039 = 0.4314.
    EXPECT_NEAR(s.roofLoads[2], 0.4313801349, 1e-9);  // + 0.35 S
    const SnowCaseCheck snow = RoofSnowCase(s);
    ASSERT_TRUE(snow.valid);
    EXPECT_NEAR(snow.load, 0.6339432426, 1e-9);           // 0.30 + 0.13 + S
    EXPECT_NEAR(snow.girderMoment, 9.1287826934, 1e-9);   // 6 x q x 6^2 / 15
    const int g = s.girderSectionIndex[1];
    // The moment goes from t m to t cm, is divided by the section modulus, and is then divided by
    // F = 235 / 98.0665 t/cm2.
    EXPECT_NEAR(snow.girderRatio, 9.1287826934 * 100 / s.girderModulus[g] / (235 / 98.0665), 1e-9);
    // A girder passes only if the snow case, the capacity, the deflection and the rank all pass.
    EXPECT_EQ(JudgeDesign(s, {}).stories[1].GirderOk(),
              snow.girderOk && JudgeDesign(s, {}).stories[1].girderCapacity.ok &&
                  JudgeDesign(s, {}).stories[1].deflectionOk && JudgeDesign(s, {}).stories[1].girderRank.ok);

    // Outside a heavy-snow area the long-term and seismic roof loads stay; the snow case remains
    c.snow.heavySnowArea = false;
    const DesignState ordinary = Calculated(test::UniformBuilding(1), c);
    EXPECT_NEAR(ordinary.roofLoads[1], 0.43, 1e-12);
    // The snow case is computed whenever a snow depth is given; the default conditions leave it
    // invalid.
    EXPECT_TRUE(RoofSnowCase(ordinary).valid);
    EXPECT_FALSE(RoofSnowCase(Calculated(test::UniformBuilding(1), {})).valid);
}

TEST(DesignConditions, WindGovernsALightOneStoryWorkshop)
{
    // One story of 5 m under a folded-plate roof: w = 6 x 0.11 x 4 + 0.1 x 4 x 5 x 1.5 = 5.64 t,
    // Q = 1.128 t. V0 = 38 m/s, roughness III: Er = 1.7 (5/450)^0.2 = 0.691195, Gf = 2.5,
    // E = 1.194375, q = 0.6 E 38^2 = 1034.807 N/m2 = 0.1055209 t/m2; P = q 1.2 x 4 x 2.5 = 1.266251 t.
    ScreenEntries in = test::UniformBuilding(1);
    in.storyHeights[1] = "5";
    in.levels[1].finish = "折版・ルーフデッキ等";
    in.levels[1].use = "非歩行";
    DesignConditions c;
    c.wind = WindConditions{38, 3};
    const DesignState s = Calculated(in, c);
    EXPECT_NEAR(s.storyShears[1], 1.128, 1e-12);
    EXPECT_NEAR(s.conditionValues.windEr, 0.6911947320, 1e-9);
    EXPECT_NEAR(s.conditionValues.windE, 1.1943753940, 1e-9);
    EXPECT_NEAR(s.conditionValues.windPressure, 0.1055209313, 1e-9);
    EXPECT_NEAR(s.conditionValues.windShears[1], 1.2662511761, 1e-9);
    EXPECT_TRUE(WindGoverns(s, 1));
    EXPECT_TRUE(JudgeDesign(s, {}).stories[1].governedByWind);
    // The columns take the wind's moment (pin base: all at the top); the drift keeps the seismic one
    EXPECT_NEAR(s.columnTopSeismicMoments[1], 1.2662511761 * 5 / 2, 1e-9);
    // The drift moment still uses the seismic shear: 1.128 x 5 / 2.
    EXPECT_NEAR(s.storyShearMoments[1], 1.128 * 5 / 2, 1e-12);

    // A light wind leaves the earthquake governing
    c.wind = WindConditions{30, 3};
    EXPECT_FALSE(WindGoverns(Calculated(in, c), 1));
    // Gf between 10 and 40 m by straight line: 25 m on roughness II gives 2.1
    EXPECT_NEAR(WindPressure({30, 2}, 25).Gf, 2.1, 1e-12);
}

TEST(DesignConditions, GradesScaleTheRequiredModulusAndTheirStrengths)
{
    DesignState s = Calculated(test::UniformBuilding(2), {});
    // A moment of 10 t m.
    const double M = 10;
    struct ColumnCase {
        std::int16_t choice;
        const char* name;
        double required;       // cm3 for 10 t m
        double jointStrength;  // t/cm2
        double memberF;        // N/mm2
    };
    // The required modulus is the base modulus scaled by 235 or 295 over the grade's F: 400 x 295
    // / 325 for BCP325, for instance. The strengths are in t/cm2, where F / 98.0665 converts
    // N/mm2.
    const ColumnCase columns[] = {
        {0, "STKR400", 500, 2.401, 235},
        {1, "BCR295", 400, 3.001, 295},
        {2, "BCR295", 400, 3.001, 235},
        {3, "BCP235", 400 * 295.0 / 235, 235 / 98.0665, 235},
        {4, "BCP325", 400 * 295.0 / 325, 325 / 98.0665, 325},
        {5, "STKR490", 500 * 235.0 / 325, 325 / 98.0665, 325},
    };
    for (const ColumnCase& c : columns) {
        SCOPED_TRACE(c.name);
        s.columnGradeChoice = c.choice;
        EXPECT_NEAR(RequiredColumnModulus(s, M), c.required, 1e-9);
        EXPECT_EQ(ColumnDesignStrength(s, 0), c.jointStrength);
        // Multiplying the member strength in t/cm2 by 98.0665 gives F in N/mm2.
        EXPECT_NEAR(ColumnMemberStrength(c.choice) * 98.0665, c.memberF, 1e-9);
        CheckSections(s);
        EXPECT_EQ(s.columnSteelGrade, c.name);
    }

    s.columnGradeChoice = 0;
    // An SS400 girder needs 470 cm3 for 10 t m; SN490B scales this by 235 / 325.
    EXPECT_EQ(RequiredGirderModulus(s, M), 470);
    s.conditions.girderGrade = GirderGrade::SN490B;
    EXPECT_NEAR(RequiredGirderModulus(s, M), 470 * 235.0 / 325, 1e-9);
    // 325 / 98.0665 = 3.3140776 t/cm2.
    EXPECT_NEAR(GirderDesignStrength(s), 3.3140776, 1e-7);
    EXPECT_NEAR(GirderMemberStrength(s), 3.3140776, 1e-7);
    // Row 11's expected plastic moment uses 542 cm3 and divides by 100 to give t m.
    EXPECT_NEAR(GirderPlasticMoment(s, 11), 3.3140776 * 542 / 100, 1e-6);
    // Its rank limits scale by sqrt(235 / 325)
    EXPECT_NEAR(GirderRank(11, std::nullopt, 325).flange.limitFA, 9 * std::sqrt(235.0 / 325), 1e-12);

    // A whole calculation: an SN490B girder and BCP325 columns take smaller sections
    DesignConditions strong;
    strong.girderGrade = GirderGrade::SN490B;
    ScreenEntries in = test::UniformBuilding(3);
    const DesignState mild = Calculated(in, {});
    // Option 4 selects BCP325 columns.
    in.gradeChoice = 4;
    const DesignState high = Calculated(in, strong);
    EXPECT_EQ(high.columnSteelGrade, "BCP325");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_LE(high.girderSectionIndex[k], mild.girderSectionIndex[k]);
        EXPECT_LE(high.columnSectionIndex[k], mild.columnSectionIndex[k]);
    }
    // At least the first-story girder must get strictly smaller, so the comparison cannot pass
    // with every section unchanged.
    EXPECT_LT(high.girderSectionIndex[1], mild.girderSectionIndex[1]);
}

TEST(DesignConditions, LiveLoadsReadAsNewtonsButSpecialLoadsKeepTheirKilograms)
{
    ScreenEntries in = test::UniformBuilding(3);
    in.levels[1].use = std::string(kSpecialLoadItem);
    in.levels[1].specialLoad = "300";
    DesignConditions c;
    c.liveLoadUnits = LiveLoadUnits::Newton;
    const DesignState s = Calculated(in, c);
    EXPECT_NEAR(s.floorFrameLiveLoads[2], 0.1835489183, 1e-9);  // 1800 N/m2
    EXPECT_NEAR(s.floorSeismicLiveLoads[2], 0.0815772970, 1e-9);  // 800 N/m2
    // A special load of 300 stays a value in kilograms per square metre whatever the units chosen,
    // so it gives 0.3 t/m2.
    EXPECT_EQ(s.floorSeismicLiveLoads[1], 0.3);
    EXPECT_EQ(s.floorFrameLiveLoads[1], 0.3 * kImpactFactor);
}

}  // namespace
}  // namespace tavro
