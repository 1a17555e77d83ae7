// The built-in section catalogue: 42 H sections for girders and 42 square tubes for
// columns, rows 1 and 42 standing for "that size or smaller" and "beyond the largest".
#pragma once

#include <span>
#include <string_view>

#include "model/design_state.h"

namespace tavro {

struct GirderRow {
    std::string_view name;  // 16 display columns, trailing blanks included
    double modulus;         // selection modulus, cm3
    double inertia;         // Ix, cm4
    double radiusY;         // iy, cm
    double plasticModulus;  // Zp, cm3
    double massPerMetre;    // kg/m of the plates the designation gives (fillets left out), 7.85 t/m3
    // The plates the designation names, mm (rows 1 and 42: those of rows 2 and 41)
    double depth;            // H
    double width;            // B, flange width
    double webThickness;     // tw
    double flangeThickness;  // tf
};

struct ColumnRow {
    std::string_view name;  // 16 display columns, trailing blanks included
    double modulus;         // Z, cm3
    double inertia;         // I, cm4
    double plasticModulus;  // Zp, cm3
    double area;            // A, cm2
    double massPerMetre;    // kg/m, A x 0.785
    // The tube the designation names, mm (rows 1 and 42: those of rows 2 and 41)
    double width;      // B, outside width of each side
    double thickness;  // t, wall
};

// Rows 1..42 in order (element 0 is row 1).
std::span<const GirderRow, kCatalogueRows> GirderCatalogue();
std::span<const ColumnRow, kCatalogueRows> ColumnCatalogue();

// Writes both tables into group E of the state: all girder rows, then all column rows.
// Running it again writes the same values.
void BuildSectionCatalogue(DesignState& state);

// The designation of a row without the blanks that pad it to 16 columns; empty for a row
// outside 1..42.
std::string_view GirderDesignation(int row);
std::string_view ColumnDesignation(int row);

// First row 1..42 whose designation equals text exactly (blanks included), or 0 when none does.
int FindGirderRow(const DesignState& state, std::string_view text);
int FindColumnRow(const DesignState& state, std::string_view text);

}  // namespace tavro
