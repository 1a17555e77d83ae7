// Stiffness of a prismatic plane-frame member and its transformations.
#include "frame/member_stiffness.h"

#include <cmath>

namespace tavro::frame {

MemberGeometry GeometryOf(const Node& start, const Node& end)
{
    MemberGeometry g;
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    g.length = std::sqrt(dx * dx + dy * dy);
    // A zero-length member keeps c = s = 0, which makes every rotation through it zero;
    // AnalyseFrame's check rejects such members before any stiffness divides by the length.
    if (g.length > 0) {
        g.c = dx / g.length;
        g.s = dy / g.length;
    }
    return g;
}

Matrix6 LocalStiffness(const Member& m, double L)
{
    // Bending terms of a prismatic member without shear deformation: 12EI/L³, 6EI/L², 4EI/L and
    // 2EI/L, alongside the axial EA/L.
    const double ea = m.E * m.A / L;
    const double ei = m.E * m.I;
    const double k1 = 12 * ei / (L * L * L);
    const double k2 = 6 * ei / (L * L);
    const double k3 = 4 * ei / L;
    const double k4 = 2 * ei / L;
    Matrix6 k;
    k << ea, 0, 0, -ea, 0, 0,
         0, k1, k2, 0, -k1, k2,
         0, k2, k3, 0, -k2, k4,
         -ea, 0, 0, ea, 0, 0,
         0, -k1, -k2, 0, k1, -k2,
         0, k2, k4, 0, -k2, k3;
    return k;
}

Vector6 ToLocal(const MemberGeometry& g, const Vector6& v)
{
    Vector6 out;
    for (int e = 0; e < 2; ++e) {
        const int i = 3 * e;
        // Rotation into member axes: for a member running straight up (c = 0, s = 1), local axial
        // is global uy and local transverse is −ux.
        out[i] = g.c * v[i] + g.s * v[i + 1];
        out[i + 1] = -g.s * v[i] + g.c * v[i + 1];
        out[i + 2] = v[i + 2];
    }
    return out;
}

Vector6 ToGlobal(const MemberGeometry& g, const Vector6& v)
{
    Vector6 out;
    for (int e = 0; e < 2; ++e) {
        const int i = 3 * e;
        // The inverse rotation is the transpose of the one in ToLocal.
        out[i] = g.c * v[i] - g.s * v[i + 1];
        out[i + 1] = g.s * v[i] + g.c * v[i + 1];
        out[i + 2] = v[i + 2];
    }
    return out;
}

// T^T k T written out: the products of a rotation with the local matrix's few terms.
Matrix6 GlobalStiffness(const Member& m, const MemberGeometry& g)
{
    const double L = g.length, c = g.c, s = g.s;
    const double a = m.E * m.A / L;
    const double b = 12 * m.E * m.I / (L * L * L);
    const double d = 6 * m.E * m.I / (L * L);
    const double e4 = 4 * m.E * m.I / L;
    const double e2 = 2 * m.E * m.I / L;
    // For a horizontal member (c = 1, s = 0), xx = a, yy = b and xy = 0, which reproduces
    // LocalStiffness exactly.
    const double xx = a * c * c + b * s * s;
    const double xy = (a - b) * c * s;
    const double yy = a * s * s + b * c * c;
    const double ds = d * s, dc = d * c;
    Matrix6 k;
    k << xx, xy, -ds, -xx, -xy, -ds,
         xy, yy, dc, -xy, -yy, dc,
         -ds, dc, e4, ds, -dc, e2,
         -xx, -xy, ds, xx, xy, ds,
         -xy, -yy, -dc, xy, yy, -dc,
         -ds, dc, e2, ds, -dc, e4;
    return k;
}

LocalLoad LocalLoadOf(const MemberGeometry& g, double qx, double qy)
{
    return {g.c * qx + g.s * qy, -g.s * qx + g.c * qy};
}

Vector6 FixedEndForces(const LocalLoad& q, double L)
{
    Vector6 f;
    // With q = −2 t/m transverse over L = 6, each end takes +6 t of shear, the start moment is +6
    // t m and the end moment is −6 t m; an axial load splits half to each end.
    f << -q.axial * L / 2, -q.transverse * L / 2, -q.transverse * L * L / 12,
         -q.axial * L / 2, -q.transverse * L / 2, q.transverse * L * L / 12;
    return f;
}

}  // namespace tavro::frame
