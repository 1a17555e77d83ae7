// Numbers of the calculation document in words: one rounding per kind of quantity (stated
// once in the document), and the conversion of tonne-force units to SI units.
#pragma once

#include <string>

#include "report/calculation_document.h"

namespace tavro {

inline constexpr double kGravity = 9.80665;  // kN per t (tonne-force)

enum class Quantity {
    Length,       // m, 3 decimals
    Load,         // t/m2 or kN/m2
    Force,        // t or kN
    Moment,       // t·m or kN·m
    Stress,       // t/cm2 or N/mm2 (x 98.0665)
    Modulus,      // cm3, 1 decimal
    Inertia,      // cm4, whole
    Area,         // cm2, 2 decimals
    Radius,       // cm, 2 decimals
    Ratio,        // 3 decimals
    Coefficient,  // 4 decimals (C, the drift terms' ratio)
    Slenderness,  // 1 decimal
    DriftInverse, // whole part, as the result screen shows it
    Mass,         // kg, 1 decimal
    Term,         // a term of a formula in mixed units: 4 significant digits, no exponent
    LineLoad,     // t/m or kN/m
    Deflection,   // mm, 2 decimals
};

// The value in the document's units (forces, loads, moments and stresses converted for SI).
double InUnits(double value, Quantity quantity, DocumentUnits units);
// The value in the document's units, rounded as its kind is; "—" when it is not a number,
// "∞" when it is infinite.
std::string Number(double value, Quantity quantity, DocumentUnits units);
// The unit's name: "t", "kN", "t·m", "kN/m²", "cm³" ...; empty for ratios.
std::string UnitName(Quantity quantity, DocumentUnits units);
// "Q (t)" or "Q (kN)": a table column's title with its unit.
std::string WithUnit(const std::string& title, Quantity quantity, DocumentUnits units);

}  // namespace tavro
