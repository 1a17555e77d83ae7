// The plane-frame analysis against closed forms, equilibrium and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/plane_frame.h"

namespace tavro::frame {
namespace {

constexpr double kE = 2.0e7;
constexpr double kA = 0.01;
constexpr double kI = 1.0e-4;
constexpr double kRigid = 1.0e6;  // a girder this many times stiffer than the columns: rigid

// Relative closeness for the closed forms (a rigid girder is only very stiff).
void ExpectClose(double expected, double actual, const std::string& what)
{
    EXPECT_NEAR(actual, expected, 1e-5 * std::abs(expected) + 1e-12) << what;
}

// Two columns of height H on supports at x = 0 and x = L, joined by a girder; P in +x at
// the top of the left column.
struct Portal {
    Frame frame;
    LoadCase sway;
};

Portal MakePortal(double L, double H, Support base, double girderI, double P)
{
    Portal p;
    p.frame.nodes = {{0, 0, base}, {L, 0, base}, {0, H}, {L, H}};
    const double stiffA = kA * kRigid;  // columns and girder without axial shortening
    p.frame.members = {{0, 2, kE, stiffA, kI}, {1, 3, kE, stiffA, kI}, {2, 3, kE, stiffA, girderI}};
    p.sway.nodal = {{2, P, 0, 0}};
    return p;
}

TEST(PlaneFrame, FixedFixedBeamUnderUniformLoadMatchesTheClosedForms)
{
    const double L = 6, w = 2;
    Frame beam;
    beam.nodes = {{0, 0, Support::Fixed}, {L / 2, 0}, {L, 0, Support::Fixed}};
    beam.members = {{0, 1, kE, kA, kI}, {1, 2, kE, kA, kI}};
    LoadCase gravity;
    gravity.uniform = {{0, 0, -w}, {1, 0, -w}};
    const FrameResult r = AnalyseFrame(beam, {gravity});
    ASSERT_TRUE(r.ok) << r.message;
    const CaseResult& c = r.cases[0];
    ExpectClose(-w * L * L * L * L / (384 * kE * kI), c.nodes[1].uy, "midspan deflection");
    ExpectClose(0, c.nodes[1].rz, "midspan rotation");
    ExpectClose(-w * L * L / 12, c.members[0].momentStart, "end moment (hogging)");
    ExpectClose(-w * L * L / 12, c.members[1].momentEnd, "other end moment");
    ExpectClose(w * L * L / 24, c.members[0].momentEnd, "midspan moment");
    ExpectClose(w * L / 2, c.members[0].shearStart, "end shear");
    ExpectClose(w * L / 2, c.nodes[0].ry, "support reaction");
    ExpectClose(w * L * L / 12, c.nodes[0].mz, "support moment");

    // The same beam as one member between two supports: nothing to solve, the fixed-end
    // forces are the answer.
    beam.nodes = {{0, 0, Support::Fixed}, {L, 0, Support::Fixed}};
    beam.members = {{0, 1, kE, kA, kI}};
    gravity.uniform = {{0, 0, -w}};
    const FrameResult one = AnalyseFrame(beam, {gravity});
    ASSERT_TRUE(one.ok) << one.message;
    ExpectClose(-w * L * L / 12, one.cases[0].members[0].momentStart, "one member, end");
    ExpectClose(w * L * L / 24, one.cases[0].members[0].momentMid, "one member, midspan");
}

// Sway of a portal under P: each column takes P/2; the closed form of the drift and of the
// column's end moments (bottom, top; + stretches the column's face towards +x).
struct PortalCase {
    const char* name;
    Support base;
    double girderI;
    double (*drift)(double P, double H, double L, double Ig);
    double bottomMoment;  // times P H
    double topMoment;     // times P H
};

const PortalCase kPortals[] = {
    {"fixed bases, rigid girder: PH^3/24EI", Support::Fixed, kI * kRigid,
     [](double P, double H, double, double) { return P * H * H * H / (24 * kE * kI); }, -0.25, 0.25},
    {"pinned bases, rigid girder: PH^3/6EI", Support::Pinned, kI * kRigid,
     [](double P, double H, double, double) { return P * H * H * H / (6 * kE * kI); }, 0, 0.5},
    {"pinned bases, flexible girder: + the joint rotation PHL/12EIg times H", Support::Pinned, 2 * kI,
     [](double P, double H, double L, double Ig) {
         return P * H * H * H / (6 * kE * kI) + P * H * H * L / (12 * kE * Ig);
     },
     0, 0.5},
};

TEST(PlaneFrame, PortalSwayMatchesTheClosedForms)
{
    const double L = 8, H = 4, P = 10;
    for (const PortalCase& pc : kPortals) {
        const Portal p = MakePortal(L, H, pc.base, pc.girderI, P);
        const FrameResult r = AnalyseFrame(p.frame, {p.sway});
        ASSERT_TRUE(r.ok) << pc.name << ": " << r.message;
        const CaseResult& c = r.cases[0];
        const double drift = pc.drift(P, H, L, pc.girderI);
        ExpectClose(drift, c.nodes[2].ux, std::string(pc.name) + ", left top");
        ExpectClose(drift, c.nodes[3].ux, std::string(pc.name) + ", right top");
        for (int column = 0; column < 2; ++column) {
            const MemberResult& m = c.members[column];
            ExpectClose(pc.bottomMoment * P * H, m.momentStart, std::string(pc.name) + ", bottom moment");
            ExpectClose(pc.topMoment * P * H, m.momentEnd, std::string(pc.name) + ", top moment");
            ExpectClose(P / 2, m.shearStart, std::string(pc.name) + ", column shear");
        }
        ExpectClose(-P, c.nodes[0].rx + c.nodes[1].rx, std::string(pc.name) + ", base shear");
    }
}

// Three bays, two stories, fixed bases; gravity on every girder and sway at both levels.
TEST(PlaneFrame, SymmetricMultiBayFrameIsInEquilibriumAndMirrored)
{
    const double spans[] = {6, 8, 6};
    const double heights[] = {4, 3.5};
    const double w = 3, P1 = 5, P2 = 8;
    Frame f;
    const int lines = 4;
    double y = 0;
    for (int level = 0; level <= 2; ++level) {
        double x = 0;
        for (int line = 0; line < lines; ++line) {
            f.nodes.push_back({x, y, level == 0 ? Support::Fixed : Support::Free});
            if (line < 3) x += spans[line];
        }
        if (level < 2) y += heights[level];
    }
    auto node = [&](int level, int line) { return level * lines + line; };
    LoadCase gravity, sway;
    for (int level = 1; level <= 2; ++level) {
        for (int line = 0; line < lines; ++line) f.members.push_back({node(level - 1, line), node(level, line), kE, kA, kI});
        for (int bay = 0; bay < 3; ++bay) {
            gravity.uniform.push_back({static_cast<int>(f.members.size()), 0, -w});
            f.members.push_back({node(level, bay), node(level, bay + 1), kE, kA, 2 * kI});
        }
        sway.nodal.push_back({node(level, 0), level == 1 ? P1 : P2, 0, 0});
    }
    const FrameResult r = AnalyseFrame(f, {gravity, sway});
    ASSERT_TRUE(r.ok) << r.message;

    const double totalGravity = 2 * w * (6 + 8 + 6);
    double rx = 0, ry = 0, moment = 0;  // about the base of line 0
    for (int line = 0; line < lines; ++line) {
        const NodeResult& base = r.cases[0].nodes[node(0, line)];
        rx += base.rx;
        ry += base.ry;
        moment += base.mz + f.nodes[node(0, line)].x * base.ry;
    }
    const double loadMoment = -2 * w * (6 * 3 + 8 * 10 + 6 * 17);
    ExpectClose(0, rx, "gravity: horizontal reactions");
    ExpectClose(totalGravity, ry, "gravity: vertical reactions");
    ExpectClose(-loadMoment, moment, "gravity: moment about line 0");

    rx = 0;
    ry = 0;
    moment = 0;
    for (int line = 0; line < lines; ++line) {
        const NodeResult& base = r.cases[1].nodes[node(0, line)];
        rx += base.rx;
        ry += base.ry;
        moment += base.mz + f.nodes[node(0, line)].x * base.ry;
    }
    ExpectClose(-(P1 + P2), rx, "sway: base shear");
    ExpectClose(0, ry, "sway: vertical reactions");
    ExpectClose(P1 * 4 + P2 * 7.5, moment, "sway: overturning moment");

    // Gravity on a symmetric frame: mirrored lines move alike (ux with the sign turned).
    for (int level = 1; level <= 2; ++level) {
        for (int line = 0; line < 2; ++line) {
            const NodeResult& a = r.cases[0].nodes[node(level, line)];
            const NodeResult& b = r.cases[0].nodes[node(level, lines - 1 - line)];
            EXPECT_NEAR(a.ux, -b.ux, 1e-12) << "level " << level << " line " << line;
            EXPECT_NEAR(a.uy, b.uy, 1e-12) << "level " << level << " line " << line;
            EXPECT_NEAR(a.rz, -b.rz, 1e-12) << "level " << level << " line " << line;
        }
    }
    // Sway: every node of a level moves the same way, the floors shortening only a little.
    for (int line = 0; line < lines; ++line) EXPECT_GT(r.cases[1].nodes[node(2, line)].ux, 0);
}

TEST(PlaneFrame, RefusesWhatItCannotAnalyse)
{
    const Portal good = MakePortal(6, 4, Support::Fixed, kI, 1);
    struct Fault {
        const char* name;
        void (*spoil)(Frame&, LoadCase&);
    };
    const Fault faults[] = {
        {"no supports", [](Frame& f, LoadCase&) { f.nodes[0].support = f.nodes[1].support = Support::Free; }},
        {"a pinned column without its girder",
         [](Frame& f, LoadCase&) {
             f.nodes[0].support = f.nodes[1].support = Support::Pinned;
             f.members.pop_back();
         }},
        {"member to a missing node", [](Frame& f, LoadCase&) { f.members[2].end = 4; }},
        {"member of no length", [](Frame& f, LoadCase&) { f.nodes[3] = f.nodes[2]; }},
        {"zero inertia", [](Frame& f, LoadCase&) { f.members[0].I = 0; }},
        {"NaN area", [](Frame& f, LoadCase&) { f.members[1].A = NAN; }},
        {"load on a missing node", [](Frame&, LoadCase& c) { c.nodal[0].node = -1; }},
        {"load on a missing member", [](Frame&, LoadCase& c) { c.uniform.push_back({7, 0, -1}); }},
        {"infinite load", [](Frame&, LoadCase& c) { c.nodal[0].fx = INFINITY; }},
    };
    for (const Fault& fault : faults) {
        Frame f = good.frame;
        LoadCase c = good.sway;
        fault.spoil(f, c);
        const FrameResult r = AnalyseFrame(f, {c});
        EXPECT_FALSE(r.ok) << fault.name;
        EXPECT_FALSE(r.message.empty()) << fault.name;
        EXPECT_TRUE(r.cases.empty()) << fault.name;
    }
}

}  // namespace
}  // namespace tavro::frame
