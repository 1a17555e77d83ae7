// One member's stiffness, end forces and fixed-end forces in global and local directions.
#pragma once

#include <Eigen/Core>

#include "frame/plane_frame.h"

namespace tavro::frame {

using Matrix6 = Eigen::Matrix<double, 6, 6>;
using Vector6 = Eigen::Matrix<double, 6, 1>;

struct MemberGeometry {
    double length = 0;
    double c = 0;  // cos of the member's angle to +x
    double s = 0;  // sin
};

MemberGeometry GeometryOf(const Node& start, const Node& end);

// Stiffness in local directions (ux, uy, rz at start, then at end; local x along the member).
Matrix6 LocalStiffness(const Member& member, double length);

// Global vector to local: u_local = T u_global.
Vector6 ToLocal(const MemberGeometry& g, const Vector6& global);
Vector6 ToGlobal(const MemberGeometry& g, const Vector6& local);
Matrix6 GlobalStiffness(const Member& member, const MemberGeometry& g);

// Load per unit length in local directions from one in global directions.
struct LocalLoad {
    double axial = 0;
    double transverse = 0;
};
LocalLoad LocalLoadOf(const MemberGeometry& g, double qx, double qy);

// Forces the restrained member's ends take from a uniform load (the loads' equivalent nodal
// forces with their sign turned), local directions.
Vector6 FixedEndForces(const LocalLoad& q, double length);

}  // namespace tavro::frame
