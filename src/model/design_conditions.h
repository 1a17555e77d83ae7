// The design conditions of a building site and its steel: seismic zone and soil, design
// route and C0, snow, wind, steel grades and the unit of the live loads. The defaults are the
// program's original assumptions (Z = 1, Rt = 1, route 2 with C0 = 0.2, no snow, no wind,
// girders of 235 N/mm2 steel, live loads in kgf/m2), under which every result is unchanged.
#pragma once

#include <optional>
#include <string>

#include "model/indexed_array.h"

namespace tavro {

enum class DesignRoute { Route11, Route12, Route2 };
enum class Diaphragm { Through, Inner };
enum class GirderGrade { SN400B, SS400, SN490B };
enum class LiveLoadUnits { Kgf, Newton };

struct SnowConditions {
    double depthCm = 0;       // design snow depth d, cm
    double unitWeight = 20;   // N/m2 per cm of depth
    bool heavySnowArea = false;

    bool operator==(const SnowConditions&) const = default;
};

struct WindConditions {
    double V0 = 0;      // basic wind speed, m/s (30..46)
    int roughness = 0;  // terrain roughness category 1..4 (I..IV)

    bool operator==(const WindConditions&) const = default;
};

// What the user or the building file sets.
struct DesignConditions {
    double seismicZone = 1.0;            // Z, 0.7..1.0
    int soilType = 0;                    // 1..3; 0 = not given (Rt = 1)
    DesignRoute route = DesignRoute::Route2;
    std::optional<double> C0;            // set explicitly; at least the route's own
    Diaphragm diaphragm = Diaphragm::Through;
    SnowConditions snow;
    std::optional<WindConditions> wind;  // none: no wind check
    GirderGrade girderGrade = GirderGrade::SN400B;
    LiveLoadUnits liveLoadUnits = LiveLoadUnits::Kgf;

    bool operator==(const DesignConditions&) const = default;
};

// Whether the building lies within its route's scope, and why not.
struct RouteScope {
    bool ok = true;
    std::string reason;  // Japanese, empty when ok
    double floorArea = 0;  // m2, as the scope counts it

    bool operator==(const RouteScope&) const = default;
};

// What the calculation derives from the conditions (ComputeLoads writes it).
struct ConditionValues {
    double Z = 1;
    double Tc = 0;           // s; 0 without a soil type
    double T = 0;            // 0.03 x the total height, s
    double Rt = 1;
    double C0 = 0.2;
    double snowLoad = 0;     // S, t/m2
    double windPressure = 0; // q, t/m2
    double windE = 0;        // E = Er^2 Gf
    double windEr = 0;
    double windGf = 0;
    double shortSideSpanCount = 0;       // m, as read from the entries
    IndexedArray<double, 1, 7> Ci;       // seismic shear coefficient of story k
    IndexedArray<double, 1, 7> windForces;  // t, at level k
    IndexedArray<double, 1, 7> windShears;  // t, story k
    RouteScope scope;

    bool operator==(const ConditionValues&) const = default;
};

}  // namespace tavro
