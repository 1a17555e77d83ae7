// Linear static analysis of a plane frame by the direct stiffness method: one band Cholesky
// factorisation of the free degrees of freedom, every load case solved on it.
#include "frame/plane_frame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frame/banded_cholesky.h"
#include "frame/member_stiffness.h"
#include "frame/node_order.h"

namespace tavro::frame {
namespace {

// Marks a degree of freedom that a support holds: it takes no equation and its displacement is
// zero.
constexpr int kHeld = -1;
// Measured against the largest diagonal entry of the assembled matrix, not as an absolute size.
constexpr double kPivotTolerance = 1e-11;  // a pivot this small beside the largest: a mechanism

bool Finite(double v) { return std::isfinite(v); }

// Returns the first problem found as text (nodes, then members, then loads), or an empty string
// when there is none; the negated positive test also rejects NaN.
std::string Checked(const Frame& f, const std::vector<LoadCase>& cases)
{
    const int nodes = static_cast<int>(f.nodes.size());
    const int members = static_cast<int>(f.members.size());
    auto node = [&](int i) { return i >= 0 && i < nodes; };
    for (const Node& n : f.nodes) {
        if (!Finite(n.x) || !Finite(n.y)) return "a node's coordinates are not finite";
    }
    for (const Member& m : f.members) {
        if (!node(m.start) || !node(m.end)) return "a member names a node that does not exist";
        if (!(m.E > 0 && m.A > 0 && m.I > 0) || !Finite(m.E) || !Finite(m.A) || !Finite(m.I)) {
            return "a member's E, A or I is not a positive number";
        }
        if (!(GeometryOf(f.nodes[m.start], f.nodes[m.end]).length > 0)) return "a member has no length";
    }
    for (const LoadCase& c : cases) {
        for (const NodalLoad& l : c.nodal) {
            if (!node(l.node)) return "a load names a node that does not exist";
            if (!Finite(l.fx) || !Finite(l.fy) || !Finite(l.mz)) return "a nodal load is not finite";
        }
        for (const UniformLoad& l : c.uniform) {
            if (l.member < 0 || l.member >= members) return "a load names a member that does not exist";
            if (!Finite(l.qx) || !Finite(l.qy)) return "a member load is not finite";
        }
    }
    return {};
}

// Equation number of each node's ux, uy, rz in turn; kHeld where a support holds it.
// Numbered in the band-narrowing order of the nodes.
std::vector<int> Equations(const Frame& f, int& count)
{
    std::vector<int> eq(3 * f.nodes.size(), kHeld);
    count = 0;
    for (int n : BandNarrowingOrder(f)) {
        const Support s = f.nodes[n].support;
        // Free holds nothing and Fixed holds all three; any other support kind holds ux and uy but
        // leaves rz free.
        const std::array<bool, 3> held{s != Support::Free, s != Support::Free, s == Support::Fixed};
        for (int d = 0; d < 3; ++d) {
            // Numbers follow BandNarrowingOrder, not node index, so neighbouring nodes get close
            // equation numbers.
            if (!held[d]) eq[3 * n + d] = count++;
        }
    }
    return eq;
}

std::array<int, 6> Dofs(const Member& m)
{
    return {3 * m.start, 3 * m.start + 1, 3 * m.start + 2, 3 * m.end, 3 * m.end + 1, 3 * m.end + 2};
}

struct Prepared {
    std::vector<MemberGeometry> geometry;
    std::vector<Matrix6> stiffness;  // global directions
};

// Entries below the diagonal in a row of the stiffness matrix, at most.
int BandOf(const Frame& f, const std::vector<int>& eq)
{
    // The widest spread of free equation numbers within one member; for example, free equations
    // 4..9 give 5, and a member whose degrees of freedom are all held adds 0.
    int band = 0;
    for (const Member& m : f.members) {
        int low = -1, high = -1;
        for (int d : Dofs(m)) {
            if (eq[d] == kHeld) continue;
            low = low < 0 ? eq[d] : std::min(low, eq[d]);
            high = std::max(high, eq[d]);
        }
        band = std::max(band, high - low);
    }
    return band;
}

bool Factorise(const Frame& f, const Prepared& p, const std::vector<int>& eq, BandedCholesky& k)
{
    // Only the lower triangle (c <= r) is added, the only part BandedCholesky stores, since the
    // matrix is symmetric.
    for (std::size_t m = 0; m < f.members.size(); ++m) {
        const std::array<int, 6> dofs = Dofs(f.members[m]);
        for (int i = 0; i < 6; ++i) {
            const int r = eq[dofs[i]];
            if (r == kHeld) continue;
            for (int j = 0; j < 6; ++j) {
                const int c = eq[dofs[j]];
                if (c != kHeld && c <= r) k.Add(r, c, p.stiffness[m](i, j));
            }
        }
    }
    return k.Factorise(kPivotTolerance);
}

// One load case on the restrained frame: its nodal loads, and each member's load and
// fixed-end forces (local directions).
struct CaseLoads {
    std::vector<double> applied;  // per degree of freedom, node by node
    std::vector<LocalLoad> member;
    std::vector<Vector6> fixed;
};

CaseLoads LoadsOf(const Frame& f, const Prepared& p, const LoadCase& c)
{
    CaseLoads l;
    l.applied.assign(3 * f.nodes.size(), 0.0);
    for (const NodalLoad& n : c.nodal) {
        // Several loads on one node add up.
        l.applied[3 * n.node] += n.fx;
        l.applied[3 * n.node + 1] += n.fy;
        l.applied[3 * n.node + 2] += n.mz;
    }
    l.member.assign(f.members.size(), LocalLoad{});
    l.fixed.assign(f.members.size(), Vector6::Zero());
    for (const UniformLoad& u : c.uniform) {
        const MemberGeometry& g = p.geometry[u.member];
        const LocalLoad q = LocalLoadOf(g, u.qx, u.qy);
        l.member[u.member].axial += q.axial;
        l.member[u.member].transverse += q.transverse;
        // Several uniform loads on one member add up, and so do their fixed-end forces, since both
        // are linear in q.
        l.fixed[u.member] += FixedEndForces(q, g.length);
    }
    return l;
}

// Right-hand side: the nodal loads less the restrained members' end forces.
void FillRightHandSide(const Frame& f, const Prepared& p, const std::vector<int>& eq, const CaseLoads& l,
                       Eigen::Ref<Eigen::VectorXd> rhs)
{
    // Loads on held degrees of freedom stay out of the right-hand side, but remain in `applied`
    // for the reactions.
    for (std::size_t d = 0; d < l.applied.size(); ++d) {
        if (eq[d] != kHeld) rhs[eq[d]] += l.applied[d];
    }
    for (std::size_t m = 0; m < f.members.size(); ++m) {
        // Fixed-end forces are rotated to global directions and subtracted, so K u = P − F_fixed.
        const Vector6 global = ToGlobal(p.geometry[m], l.fixed[m]);
        const std::array<int, 6> dofs = Dofs(f.members[m]);
        for (int i = 0; i < 6; ++i) {
            if (eq[dofs[i]] != kHeld) rhs[eq[dofs[i]]] -= global[i];
        }
    }
}

CaseResult Results(const Frame& f, const Prepared& p, const std::vector<int>& eq, const CaseLoads& l,
                   const Eigen::Ref<const Eigen::VectorXd>& u)
{
    std::vector<double> all(3 * f.nodes.size(), 0.0);
    for (std::size_t d = 0; d < all.size(); ++d) {
        if (eq[d] != kHeld) all[d] = u[eq[d]];
    }

    CaseResult r;
    r.nodes.resize(f.nodes.size());
    r.members.resize(f.members.size());
    std::vector<double> support(all.size(), 0.0);  // forces the nodes give the members
    for (std::size_t m = 0; m < f.members.size(); ++m) {
        const std::array<int, 6> dofs = Dofs(f.members[m]);
        Vector6 ug;
        for (int i = 0; i < 6; ++i) ug[i] = all[dofs[i]];
        // Member end forces in global directions: stiffness times end displacements plus the
        // restrained forces.
        const Vector6 global = p.stiffness[m] * ug + ToGlobal(p.geometry[m], l.fixed[m]);
        // Sums what every member at a node takes from it; at held degrees of freedom this becomes
        // the reaction.
        for (int i = 0; i < 6; ++i) support[dofs[i]] += global[i];
        const Vector6 e = ToLocal(p.geometry[m], global);
        const double L = p.geometry[m].length;
        const double q = l.member[m].transverse;
        MemberResult& out = r.members[m];
        // The mean of the two ends' tension, which is the midspan value when a uniform axial load
        // makes the force vary along the member.
        out.axial = (e[3] - e[0]) / 2;
        out.shearStart = e[1];
        out.shearEnd = -e[4];
        out.momentStart = -e[2];
        out.momentEnd = e[5];
        // For a fixed-ended member with q = −2 t/m and L = 6, both end moments come out as −6 t m
        // and the midspan moment as +3 t m: opposite signs for end and span bending.
        out.momentMid = e[1] * L / 2 + q * L * L / 8 - e[2];
    }
    for (std::size_t n = 0; n < f.nodes.size(); ++n) {
        NodeResult& out = r.nodes[n];
        out.ux = all[3 * n];
        out.uy = all[3 * n + 1];
        out.rz = all[3 * n + 2];
        auto reaction = [&](int d) {
            // Reaction is the member end forces at the node less the load applied there; free
            // degrees of freedom report 0.
            return eq[3 * n + d] == kHeld ? support[3 * n + d] - l.applied[3 * n + d] : 0.0;
        };
        out.rx = reaction(0);
        out.ry = reaction(1);
        out.mz = reaction(2);
    }
    return r;
}

}  // namespace

FrameResult AnalyseFrame(const Frame& f, const std::vector<LoadCase>& cases)
{
    FrameResult result;
    // On any check failure, this returns with only the message set.
    result.message = Checked(f, cases);
    if (!result.message.empty()) return result;

    Prepared p;
    p.geometry.reserve(f.members.size());
    p.stiffness.reserve(f.members.size());
    for (const Member& m : f.members) {
        p.geometry.push_back(GeometryOf(f.nodes[m.start], f.nodes[m.end]));
        p.stiffness.push_back(GlobalStiffness(m, p.geometry.back()));
    }
    int count = 0;
    const std::vector<int> eq = Equations(f, count);
    // The band width comes from the equation numbers, so it is fixed before any entry is added.
    BandedCholesky k(count, BandOf(f, eq));
    if (!Factorise(f, p, eq, k)) {
        result.message = "the frame is a mechanism: it cannot carry load in every direction";
        return result;
    }
    std::vector<CaseLoads> loads;
    loads.reserve(cases.size());
    // One column per load case, so that the single factorisation serves every case in one Solve.
    Eigen::MatrixXd u = Eigen::MatrixXd::Zero(count, static_cast<Eigen::Index>(cases.size()));
    for (std::size_t c = 0; c < cases.size(); ++c) {
        loads.push_back(LoadsOf(f, p, cases[c]));
        FillRightHandSide(f, p, eq, loads.back(), u.col(static_cast<Eigen::Index>(c)));
    }
    k.Solve(u);
    result.cases.reserve(cases.size());
    for (std::size_t c = 0; c < cases.size(); ++c) {
        result.cases.push_back(Results(f, p, eq, loads[c], u.col(static_cast<Eigen::Index>(c))));
    }
    // Set only after every case has been solved.
    result.ok = true;
    return result;
}

}  // namespace tavro::frame
