// The chapter on the stiffness analysis of the frame: the model and its loads, the frame to
// scale, its deformed shape under the seismic forces K, the moment diagrams of G and K, and per
// story and column line the analysis' drift and moments beside the hand method's.
#pragma once

#include <string>
#include <vector>

#include "engine/calculation_record.h"
#include "report/calculation_document.h"

namespace tavro {

// The analysis as the chapter reads it (t, m, mm, rad), story 1, line 0 and bay 1 first.
struct DocumentFrameAnalysis {
    struct Displacement {
        double ux = 0, uy = 0, rz = 0;
    };
    struct Node {
        int level = 0;  // 0 = base
        int line = 0;
        Displacement G, K;
    };
    struct ColumnMoments {
        double momentBottom = 0, momentTop = 0;
    };
    struct Column {
        int story = 0;
        int line = 0;
        ColumnMoments G, K;
    };
    struct GirderMoments {
        double momentLeft = 0, momentRight = 0, momentMid = 0;
    };
    struct Girder {
        int story = 0;  // the girder on top of this story
        int span = 0;   // 1..bays
        GirderMoments G, K;
    };
    struct Story {
        int story = 0;
        std::vector<double> lineDriftInverses;  // per column line, under K
        double driftInverse = 0;                // the least of them
    };
    bool judged = false;  // the analysis judges the design ("frame"), or stands beside it for reference
    std::vector<double> spans;          // m
    std::vector<double> heights;        // m
    std::vector<double> gravityLoads;   // G: w on the girders of each level, t/m
    std::vector<double> lateralForces;  // K: P at each level, t
    std::vector<double> storyShears;    // K: Q of each story, t
    std::vector<Node> nodes;            // level 0 first, line 0 first within a level
    std::vector<Column> columns;
    std::vector<Girder> girders;
    std::vector<Story> stories;
};

// The magnification that draws the largest horizontal displacement as at most a tenth of the
// building's height: 1, 2 or 5 times a power of ten. 1 when nothing moves.
double DisplacementMagnification(double largestMm, double heightM);

// Appends the chapter (its heading numbered as given) to the document.
void WriteFrameAnalysis(CalculationDocument& document, DocumentUnits units, const std::string& heading,
                        const CalculationRecord& record, const DocumentFrameAnalysis& analysis);

}  // namespace tavro
