// Girder bending (lateral buckling) and shear, and the column of every line, from the
// analysis' forces.
#include "engine/frame_checks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/member_checks.h"
#include "engine/section_checks.h"
#include "model/section_catalogue.h"

namespace tavro {
namespace {

// Converts t m moments to t cm, so that dividing by a cm3 modulus gives t/cm2.
constexpr double kCmPerM = 100;
// Catalogue dimensions are in mm and the checks work in cm.
constexpr double kCmPerMm = 0.1;
constexpr double kLongTermSafety = 1.5;
constexpr double kShortTermFactor = 1.5;
// Lambda squared is pi^2 E / (0.6 F).
constexpr double kLimitSlendernessShare = 0.6;
constexpr double kEquivalentMomentFactor = 1;  // C of the fb1 expression, on the safe side
constexpr double kSecondExpressionFactor = 0.433;

// Catalogue rows are numbered from 1 through kCatalogueRows.
bool IsRow(int r) { return r >= 1 && r <= kCatalogueRows; }

// Gives the magnitude of the worse of G + K and G - K. For example, G = -3 and K = 5 give max(2,
// 8) = 8.
double LargerOfSums(double a, double b) { return std::max(std::abs(a + b), std::abs(a - b)); }

// Radius of gyration about the web of one flange and a sixth of the web, cm.
double FlangeRadius(const GirderRow& g)
{
    // The web part is a sixth of the clear depth between the flanges. Both parts take their
    // inertia about the web's axis, so the flange contributes tf B^3 / 12.
    const double B = g.width * kCmPerMm, tf = g.flangeThickness * kCmPerMm, tw = g.webThickness * kCmPerMm;
    const double web = (g.depth * kCmPerMm - 2 * tf) / 6;
    const double I = tf * B * B * B / 12 + web * tw * tw * tw / 12;
    const double A = B * tf + web * tw;
    return std::sqrt(I / A);
}

}  // namespace

GirderStressCheck CheckFrameGirder(const DesignState& s, const FrameAnalysis& a, int story, int span)
{
    GirderStressCheck c;
    const FrameGirder* girder = FindGirder(a, story, span);
    // The story is range-checked before indexing girderSectionIndex. Out of range, it yields row
    // 0, which IsRow rejects.
    const int row = story >= 1 && story <= kMaxStories ? s.girderSectionIndex[story] : 0;
    // Any failure returns the default check, with valid false and ok false.
    if (!a.ok || girder == nullptr || !IsRow(row) || span > static_cast<int>(a.spans.size())) return c;
    const GirderRow& g = GirderCatalogue()[static_cast<std::size_t>(row - 1)];
    c.valid = true;
    c.story = story;
    c.span = span;
    c.length = a.spans[static_cast<std::size_t>(span - 1)];
    c.braces = LateralBraces(c.length, s.girderRadiusY[row]);
    // The span in cm is divided into braces + 1 segments. For example, a 6 m span with 2 braces
    // gives 200 cm.
    c.bucklingLength = c.length * kCmPerM / (c.braces + 1);
    c.radiusFlange = FlangeRadius(g);
    const double H = g.depth * kCmPerMm, tf = g.flangeThickness * kCmPerMm, tw = g.webThickness * kCmPerMm;
    c.depthOverFlange = H / (g.width * kCmPerMm * tf);
    c.designStrength = GirderMemberStrength(s);
    const double F = c.designStrength, E = SteelYoungModulus();
    constexpr double pi2 = std::numbers::pi * std::numbers::pi;
    const double Lambda2 = pi2 * E / (kLimitSlendernessShare * F);
    const double slender = c.bucklingLength / c.radiusFlange;
    c.fb1 = (1 - 0.4 * slender * slender / (kEquivalentMomentFactor * Lambda2)) * F / kLongTermSafety;
    c.fb2 = kSecondExpressionFactor * E / (c.bucklingLength * c.depthOverFlange);
    // The larger of the two expressions governs, but never above F / 1.5.
    c.bendingLong = std::min(std::max(c.fb1, c.fb2), F / kLongTermSafety);
    c.bendingShort = kShortTermFactor * c.bendingLong;
    c.shearLong = F / (kLongTermSafety * std::sqrt(3.0));
    c.shearShort = kShortTermFactor * c.shearLong;
    c.modulus = 2 * s.girderInertia[row] / H;
    c.webArea = (H - 2 * tf) * tw;

    const GirderForces& G = girder->G;
    const GirderForces& K = girder->K;
    // The long-term moment uses G alone. The short-term moment takes the G + K and G - K envelope
    // separately at each end and at midspan, then the largest of these.
    c.momentLong = std::max({std::abs(G.momentLeft), std::abs(G.momentRight), std::abs(G.momentMid)});
    c.momentShort = std::max({LargerOfSums(G.momentLeft, K.momentLeft), LargerOfSums(G.momentRight, K.momentRight),
                              LargerOfSums(G.momentMid, K.momentMid)});
    c.shearForceLong = std::max(std::abs(G.shearLeft), std::abs(G.shearRight));
    c.shearForceShort = std::max(LargerOfSums(G.shearLeft, K.shearLeft), LargerOfSums(G.shearRight, K.shearRight));
    // Multiplying by kCmPerM turns the t m moment into t cm, and dividing by Z in cm3 gives the
    // stress in t/cm2. Shear stress is the force over the web area only.
    c.bendingRatio = std::max(c.momentLong * kCmPerM / c.modulus / c.bendingLong,
                              c.momentShort * kCmPerM / c.modulus / c.bendingShort);
    c.shearRatio = std::max(c.shearForceLong / c.webArea / c.shearLong, c.shearForceShort / c.webArea / c.shearShort);
    // The last catalogue row is never ok, even when both ratios pass.
    c.ok = row != kCatalogueRows && c.bendingRatio <= 1 && c.shearRatio <= 1;
    return c;
}

FrameColumnStressCheck CheckFrameColumn(const DesignState& s, const FrameAnalysis& a, int story, int line)
{
    FrameColumnStressCheck c;
    const FrameColumn* column = FindColumn(a, story, line);
    const int row = story >= 1 && story <= kMaxStories ? s.columnSectionIndex[story] : 0;
    if (!a.ok || column == nullptr) return c;
    // The allowables and the section of the story's row, as the interior column check has them.
    const ColumnStressCheck allowed = ColumnStress(s, story, row);
    if (!allowed.valid) return c;
    c.valid = true;
    c.story = story;
    c.line = line;
    const ColumnForces& G = column->G;
    const ColumnForces& K = column->K;
    auto ratio = [&](double N, double M, double fc, double fb) {
        // Taking |N| makes tension count the same as compression against fc.
        return std::abs(N) / allowed.area / fc + std::abs(M) * kCmPerM / allowed.modulus / fb;
    };
    // The analysis takes tension as positive, so the sign is flipped here to make compression
    // positive.
    c.axialLong = -G.axial;
    c.momentLong = std::max(std::abs(G.momentBottom), std::abs(G.momentTop));
    c.ratioLong = ratio(c.axialLong, c.momentLong, allowed.compressionLong, allowed.bendingLong);
    // The sign runs the two short-term cases. For example, G.axial = -10 and K.axial = 4 give N =
    // 6 for G + K and N = 14 for G - K. Only the case with the larger ratio keeps its N and M.
    // Since ratioShort starts at 0, the forces stay 0 when both ratios are 0.
    for (double sign : {1.0, -1.0}) {
        const double N = -(G.axial + sign * K.axial);
        const double M = std::max(std::abs(G.momentBottom + sign * K.momentBottom), std::abs(G.momentTop + sign * K.momentTop));
        const double r = ratio(N, M, allowed.compressionShort, allowed.bendingShort);
        if (r > c.ratioShort) {
            c.ratioShort = r;
            c.axialShort = N;
            c.momentShort = M;
        }
    }
    c.ok = row != kCatalogueRows && c.ratioLong <= 1 && c.ratioShort <= 1;
    return c;
}

GirderDeflectionCheck FrameGirderDeflection(const DesignState& s, const FrameAnalysis& a, int level, double limit)
{
    GirderDeflectionCheck worst;
    const int row = level >= 1 && level <= kMaxStories ? s.girderSectionIndex[level] : 0;
    // The level must also have a gravity load in the analysis.
    if (!a.ok || !IsRow(row) || level > static_cast<int>(a.gravityLoads.size())) return worst;
    for (const FrameGirder& g : a.girders) {
        if (g.story != level) continue;
        GirderDeflectionCheck d;
        d.valid = true;
        d.span = a.spans[static_cast<std::size_t>(g.span - 1)];
        d.load = a.gravityLoads[static_cast<std::size_t>(level - 1)];
        // The mean of the two end moments under G, with its sign flipped, so hogging end moments
        // (negative by the analysis' convention) come out positive. A positive value reduces the
        // simply supported deflection in the expression below.
        d.endMoment = -(g.G.momentLeft + g.G.momentRight) / 2;
        d.inertia = s.girderInertia[row];
        d.youngModulus = SteelYoungModulus();
        // Dividing the inertia by 1e8 turns cm4 into m4. With w in t/m and L in m, the deflection
        // comes out in m.
        const double EI = (d.youngModulus * 1e4) * (d.inertia / 1e8);  // t/m2 x m4
        const double L = d.span;
        const double deflection = 5 * d.load * L * L * L * L / (384 * EI) - d.endMoment * L * L / (8 * EI);
        d.deflectionMm = deflection * 1000;
        // For example, L = 6 m and a deflection of 0.012 m give 500.
        d.spanRatio = L / std::abs(deflection);
        d.ok = row != kCatalogueRows && d.spanRatio >= limit;
        // A bay replaces the current worst when its span ratio is not at least the worst's, which
        // also lets a NaN ratio govern.
        if (!worst.valid || !(d.spanRatio >= worst.spanRatio)) worst = d;
    }
    return worst;
}

GirderStressCheck GoverningFrameGirder(const DesignState& s, const FrameAnalysis& a, int story)
{
    GirderStressCheck worst;
    for (const FrameGirder& g : a.girders) {
        if (g.story != story) continue;
        const GirderStressCheck c = CheckFrameGirder(s, a, g.story, g.span);
        const double ratio = std::max(c.bendingRatio, c.shearRatio);
        // An invalid check replaces the worst and ends the loop, so one invalid bay makes the
        // story's result invalid. A story with no girders returns the default, invalid check.
        if (!worst.valid || !c.valid || !(ratio <= std::max(worst.bendingRatio, worst.shearRatio))) worst = c;
        if (!c.valid) break;
    }
    return worst;
}

ColumnStressCheck GoverningFrameColumn(const DesignState& s, const FrameAnalysis& a, int story)
{
    // This starts from the interior column's check, which gives the section, area, modulus and
    // allowables. The loop below overwrites only the forces, stresses and ratios.
    ColumnStressCheck out = ColumnStress(s, story, story >= 1 && story <= kMaxStories ? s.columnSectionIndex[story] : 0);
    if (!out.valid) return out;
    FrameColumnStressCheck worst;
    for (const FrameColumn& c : a.columns) {
        if (c.story != story) continue;
        const FrameColumnStressCheck check = CheckFrameColumn(s, a, c.story, c.line);
        const double ratio = std::max(check.ratioLong, check.ratioShort);
        // The line with the larger of its long and short ratios governs.
        if (!worst.valid || !(ratio <= std::max(worst.ratioLong, worst.ratioShort))) worst = check;
    }
    if (!worst.valid) {
        out.valid = false;
        out.ok = false;
        return out;
    }
    out.axialForce = worst.axialLong;
    // The axial stress is taken from the long-term force only. The bending stresses use the
    // governing line's long and short moments.
    out.axialStress = std::abs(worst.axialLong) / out.area;
    out.momentLong = worst.momentLong;
    out.momentShort = worst.momentShort;
    out.bendingStressLong = worst.momentLong * kCmPerM / out.modulus;
    out.bendingStressShort = worst.momentShort * kCmPerM / out.modulus;
    out.ratioLong = worst.ratioLong;
    out.ratioShort = worst.ratioShort;
    // The verdict is that of the governing line alone.
    out.ok = worst.ok;
    return out;
}

std::vector<GirderStressCheck> CheckFrameGirders(const DesignState& s, const FrameAnalysis& a)
{
    std::vector<GirderStressCheck> checks;
    // Checks come in the analysis' order: story 1 first, bay 1 first within a story.
    for (const FrameGirder& g : a.girders) checks.push_back(CheckFrameGirder(s, a, g.story, g.span));
    return checks;
}

std::vector<FrameColumnStressCheck> CheckFrameColumns(const DesignState& s, const FrameAnalysis& a)
{
    std::vector<FrameColumnStressCheck> checks;
    for (const FrameColumn& c : a.columns) checks.push_back(CheckFrameColumn(s, a, c.story, c.line));
    return checks;
}

}  // namespace tavro
