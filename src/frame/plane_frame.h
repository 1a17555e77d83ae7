// A plane frame and its linear static analysis: nodes, straight members, supports and load
// cases in; node displacements, support reactions and member end forces out. Units are the
// caller's, as long as they are consistent (forces F, lengths L: E and loads in F/L2 and F/L).
#pragma once

#include <string>
#include <vector>

namespace tavro::frame {

enum class Support { Free, Pinned, Fixed };  // Pinned holds ux and uy, Fixed also rz

struct Node {
    double x = 0;
    double y = 0;  // up
    Support support = Support::Free;
};

// A prismatic Euler-Bernoulli member from node `start` to node `end` (0-based), rigidly
// joined at both ends; axial deformation included, shear deformation left out.
struct Member {
    int start = 0;
    int end = 0;
    double E = 0;  // elastic modulus
    double A = 0;  // area
    double I = 0;  // second moment of area about the axis normal to the plane
};

struct NodalLoad {
    int node = 0;
    double fx = 0;
    double fy = 0;
    double mz = 0;  // counter-clockwise
};

// A load spread evenly along a member's length, in global directions (gravity: qy < 0).
struct UniformLoad {
    int member = 0;
    double qx = 0;
    double qy = 0;
};

struct LoadCase {
    std::vector<NodalLoad> nodal;
    std::vector<UniformLoad> uniform;
};

struct Frame {
    std::vector<Node> nodes;
    std::vector<Member> members;
};

struct NodeResult {
    double ux = 0;
    double uy = 0;
    double rz = 0;  // rad, counter-clockwise
    // Force and moment of the support on the structure (0 at a free degree of freedom).
    double rx = 0;
    double ry = 0;
    double mz = 0;
};

// Member results along the member's own axis, from start to end:
// axial force, + tension; shear V with dM/dx = V; bending moment M, + when it stretches the
// face on the right of the member's direction (a girder drawn left to right: its bottom face;
// a column drawn bottom to top: its face towards +x).
struct MemberResult {
    double axial = 0;
    double shearStart = 0;
    double shearEnd = 0;
    double momentStart = 0;
    double momentEnd = 0;
    double momentMid = 0;
};

struct CaseResult {
    std::vector<NodeResult> nodes;      // in the frame's node order
    std::vector<MemberResult> members;  // in the frame's member order
};

struct FrameResult {
    bool ok = false;
    std::string message;            // why not, when not ok
    std::vector<CaseResult> cases;  // one per load case, in order, when ok
};

// Assembles the stiffness matrix once, factorises it once and solves every load case.
// Not ok, without throwing, for a frame it cannot analyse: a node or member index out of
// range, a member of zero length, a non-positive or non-finite E, A or I, or a mechanism.
FrameResult AnalyseFrame(const Frame& frame, const std::vector<LoadCase>& cases);

}  // namespace tavro::frame
