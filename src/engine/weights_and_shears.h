// The arithmetic of level weights and seismic story shears, one level at a time: what
// ComputeLoads runs and what the calculation record shows term by term.
#pragma once

#include "model/design_state.h"

namespace tavro {

// Weight of one level for one frame bay: the floor (or roof) load over L x B' plus the walls.
struct LevelWeightTerms {
    double floorWeight = 0;  // L x q x B', t
    double wallWeight = 0;   // 0.1 x B' x H x factor (1.5 at the roof, 2 at floors), t
    double weight = 0;       // their sum, w
};

// q is the load for the seismic weight, t/m2; span L, tributary width B' and height H in m.
LevelWeightTerms RoofLevelWeight(double L, double q, double Bt, double H);
LevelWeightTerms FloorLevelWeight(double L, double q, double Bt, double H);

// Sum of the story heights 1..n from 0, m, and the natural period T = 0.03 x that, s.
double SumOfStoryHeights(const DesignState& state);
double NaturalPeriod(double totalHeight);

// Seismic shear of one story by the Ai distribution.
struct StoryShearTerms {
    double periodFactor = 0;      // 2T / (3T + 1)
    double Ai = 0;
    double coefficient = 0;       // Ci = Z x Rt x Ai x C0
    double shear = 0;             // Q = C x W, t
};

// The seismic factors of the shear coefficient besides Ai.
struct SeismicFactors {
    double Z = 1;
    double Rt = 1;
    double C0 = 0.2;
};
// Those the state's conditions give (ComputeLoads derives them first).
SeismicFactors SeismicFactorsOf(const DesignState& state);

// The factor 2T / (3T + 1) of the Ai distribution.
double AiPeriodFactor(double T);
// Story k >= 2 from its weight ratio alpha = W(k) / W(1), T and W(k).
StoryShearTerms UpperStoryShear(double alpha, double T, double W, const SeismicFactors& factors = {});
// Story 1: Ai = 1, Ci = Z Rt C0 (0.2 by default), Q = Ci x W(1).
StoryShearTerms FirstStoryShear(double W, const SeismicFactors& factors = {});

// Steps 9 to 11 of the loads: level weights, cumulative weights, weight ratios, total height
// (two stories up), seismic coefficients Ci, story shears and the wind shears, from the loads and dimensions already in the state.
void ComputeWeightsAndShears(DesignState& state);

}  // namespace tavro
