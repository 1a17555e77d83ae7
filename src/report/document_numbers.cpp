// Rounding and unit conversion of the document's numbers.
#include "report/document_numbers.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tavro {
namespace {

// Each row gives a quantity's decimals in tonne and SI units, the factor from tonne to SI, and the
// two unit names.
struct Kind {
    Quantity quantity;
    int decimalsTonne;
    int decimalsSi;
    double toSi;
    const char* unitTonne;
    const char* unitSi;
};

// decimals -1: significant digits instead (Term), -2: the whole part (DriftInverse).
constexpr Kind kKinds[] = {
    {Quantity::Length, 3, 3, 1, "m", "m"},
    {Quantity::Load, 3, 2, kGravity, "t/m²", "kN/m²"},
    {Quantity::Force, 3, 2, kGravity, "t", "kN"},
    {Quantity::Moment, 3, 2, kGravity, "t·m", "kN·m"},
    {Quantity::Stress, 3, 1, kGravity * 10, "t/cm²", "N/mm²"},
    {Quantity::Modulus, 1, 1, 1, "cm³", "cm³"},
    {Quantity::Inertia, 0, 0, 1, "cm4", "cm4"},
    {Quantity::Area, 2, 2, 1, "cm²", "cm²"},
    {Quantity::Radius, 2, 2, 1, "cm", "cm"},
    {Quantity::Ratio, 3, 3, 1, "", ""},
    {Quantity::Coefficient, 4, 4, 1, "", ""},
    {Quantity::Slenderness, 1, 1, 1, "", ""},
    {Quantity::DriftInverse, -2, -2, 1, "", ""},
    {Quantity::Mass, 1, 1, 1, "kg", "kg"},
    {Quantity::Term, -1, -1, 1, "", ""},
    {Quantity::LineLoad, 3, 2, kGravity, "t/m", "kN/m"},
    {Quantity::Deflection, 2, 2, 1, "mm", "mm"},
};

const Kind& KindOf(Quantity quantity)
{
    for (const Kind& kind : kKinds) {
        if (kind.quantity == quantity) return kind;
    }
    // A quantity with no row falls back to the first one, Length: 3 decimals, no conversion and
    // the unit "m".
    return kKinds[0];
}

// The value to the given significant digits in positional notation, never with an exponent:
// 81810 rather than 8.181e+04, 0.0009542 rather than 9.542e-04.
void SignificantDigits(char* text, std::size_t size, double value, int digits)
{
    char scientific[64];
    // For example, 81810.4 to 4 digits becomes "8.181e+04". Its exponent is 4, so max(0, 4 − 1 −
    // 4) = 0 decimals and the result is "81810". For 0.00095423 the text is "9.542e-04" and the
    // exponent −4 gives 7 decimals: "0.0009542".
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);  // rounded once, here
    const char* e = std::strchr(scientific, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    // The value is parsed back from the rounded text, so the %f below only pads the already
    // rounded digits and never rounds a second time.
    const double rounded = std::strtod(scientific, nullptr);
    std::snprintf(text, size, "%.*f", std::max(0, digits - 1 - exponent), rounded);
}

}  // namespace

double InUnits(double value, Quantity quantity, DocumentUnits units)
{
    // SI multiplies by the row's factor, and tonne units leave the value as it is. Stress uses
    // kGravity × 10, so 1 t/cm² becomes 98.0665 N/mm².
    return units == DocumentUnits::Si ? value * KindOf(quantity).toSi : value;
}

std::string Number(double value, Quantity quantity, DocumentUnits units)
{
    if (std::isnan(value)) return "—";
    if (std::isinf(value)) return value > 0 ? "∞" : "−∞";
    const Kind& kind = KindOf(quantity);
    const double v = InUnits(value, quantity, units);
    const int decimals = units == DocumentUnits::Si ? kind.decimalsSi : kind.decimalsTonne;
    char text[64];
    if (decimals == -2) {
        // The value is floored, not rounded: 299.9 prints "299" and −0.5 prints "-1".
        std::snprintf(text, sizeof text, "%.0f", std::floor(v));
    } else if (decimals == -1) {
        SignificantDigits(text, sizeof text, v, 4);
    } else {
        std::snprintf(text, sizeof text, "%.*f", decimals, v);
    }
    std::string out = text;
    // A value like −0.0004 at 3 decimals prints "-0.000". It contains only '-', '0' and '.', so
    // the sign is dropped. "-0.001" keeps its sign because of its '1'.
    if (out == "-0" || out.rfind("-0.", 0) == 0) {
        // A value that rounds to zero is shown without its sign.
        if (out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    }
    return out;
}

std::string UnitName(Quantity quantity, DocumentUnits units)
{
    const Kind& kind = KindOf(quantity);
    return units == DocumentUnits::Si ? kind.unitSi : kind.unitTonne;
}

std::string WithUnit(const std::string& title, Quantity quantity, DocumentUnits units)
{
    const std::string unit = UnitName(quantity, units);
    // Ratios have an empty unit, so their column title stays bare, as in "α".
    return unit.empty() ? title : title + " (" + unit + ")";
}

}  // namespace tavro
