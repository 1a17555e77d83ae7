// Whether a chosen section carries its design moment: the selection modulus the initial
// selection requires of the member against the modulus of the row chosen for it.
#pragma once

#include <string>

#include "model/design_state.h"

namespace tavro {

struct MemberCapacity {
    double requiredModulus = 0;  // cm3, design moment x the initial selection's factor
    double providedModulus = 0;  // cm3, the chosen row's; 0 when the row is not in the catalogue
    double ratio = 0;            // required / provided; not a number when nothing is provided
    bool sectionExists = false;  // a row 1..41 (row 42 stands for "beyond the largest")
    bool ok = false;             // an existing section whose modulus covers the requirement
};

// The girder of level k (the floor on top of story k; level n is the roof) and the column of
// story k, for k = 1..storyCount; a level or story outside them is not OK.
MemberCapacity GirderCapacity(const DesignState& state, int level);
MemberCapacity ColumnCapacity(const DesignState& state, int story);

// Why a member's capacity is short, for the screens (Japanese): "必要 515 cm³ に対し 514 cm³".
std::string CapacityReason(const MemberCapacity& capacity);

}  // namespace tavro
