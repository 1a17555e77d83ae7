// The calculation document as content, without any drawing: headings, paragraphs, formulas,
// tables and the data of its figures, every number already in words. The painter in
// sheet_render/ lays it out on A4 pages; tests read it directly.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tavro {

// t, t·m, t/m², t/cm² as on the screens (the default), or kN, kN·m, kN/m², N/mm².
enum class DocumentUnits { Tonne, Si };
// The IPA face the document is set in.
enum class DocumentFace { Gothic, Mincho };

struct DocHeading {
    int level = 1;  // 1: a chapter ("1. 設計概要"), 2: a section within it
    std::string text;
};

enum class ParagraphStyle {
    Body,     // running text
    Formula,  // a formula with its symbols and units, indented
    Note,     // smaller, grey: how numbers are rounded and the like
};

struct DocParagraph {
    ParagraphStyle style = ParagraphStyle::Body;
    std::string text;
};

struct DocCell {
    std::string text;
    bool missed = false;  // a value that misses its limit: drawn red
};

struct DocTable {
    std::vector<std::string> header;          // one title per column, units included
    std::vector<std::vector<DocCell>> rows;   // each row as many cells as the header
    std::vector<double> widths;               // relative column widths; empty: equal
    std::vector<bool> leftAligned;            // per column; empty: the first left, the rest right
};

// A value per story or joint as horizontal bars, the top of the building at the top.
struct ChartSeries {
    std::string name;             // in the legend; empty when there is one series
    std::vector<double> values;       // one per row label; not finite: no bar
    std::vector<std::string> labels;  // the value as printed beside its bar
    std::vector<bool> missed;         // per value; empty: none missed
};

struct DocChart {
    std::string title;
    std::string axis;                     // the quantity and its unit
    std::vector<std::string> rowLabels;   // top row first ("7F" ... "1F", or "6F" ... "2F")
    std::vector<ChartSeries> series;      // one or two
    std::optional<double> limit;          // drawn as a line across the rows
    std::string limitLabel;
};

// The frame elevation with its sections, story 1 first in every vector.
struct DocFrame {
    std::string title;
    std::vector<double> storyHeights;         // m
    std::vector<std::string> heightTexts;     // as printed
    std::vector<std::string> levelLabels;     // "2F" .. "RF", the level on top of each story
    std::vector<std::string> girders;         // the girder of each level
    std::vector<std::string> columns;         // the column of each story
    std::string spanText;                     // the span L as printed
    bool fixedBase = false;
};

// The analysed frame of several bays drawn to scale: its members alone, its shape under a load
// case (the displacements magnified), or a bending-moment diagram on it. Nodes are numbered
// level by level from the base (level 0), column line 0 first: node = level × (bays + 1) + line.
enum class FrameDiagramKind { Elevation, Deformed, Moment };

struct DiagramNode {
    double ux = 0;  // mm, + in the direction of the lateral forces
    double uy = 0;  // mm, + up
    double rz = 0;  // rad, counter-clockwise
};

// Bending moment along a member in the document's units, + where it stretches a girder's
// bottom face or a column's face towards +x: drawn on the stretched side.
struct DiagramMoment {
    double start = 0;  // girder: left end, column: bottom
    double mid = 0;    // at midspan (a girder under a uniform load: the parabola's middle)
    double end = 0;    // girder: right end, column: top
    std::string startText, midText, endText;  // as printed beside the ordinates; empty: none
};

struct DocFrameDiagram {
    FrameDiagramKind kind = FrameDiagramKind::Elevation;
    std::string title;
    std::vector<double> spans;    // m, bay 1 first
    std::vector<double> heights;  // m, story 1 first
    std::vector<std::string> spanTexts;    // as printed under each bay
    std::vector<std::string> heightTexts;  // as printed beside each story
    std::vector<std::string> levelLabels;  // "2F" .. "RF", the level on top of each story
    bool fixedBase = false;
    // Deformed: every node's displacement, drawn magnified by displacementScale.
    std::vector<DiagramNode> nodes;
    double displacementScale = 0;
    // Moment: columns story 1 first, line 0 first; girders level 1 first, bay 1 first.
    std::vector<DiagramMoment> columns;
    std::vector<DiagramMoment> girders;
    std::string note;  // under the drawing: the scale, the case
};

using DocBlock = std::variant<DocHeading, DocParagraph, DocTable, DocChart, DocFrame, DocFrameDiagram>;

struct CalculationDocument {
    std::string title;        // on the first page
    std::string program;      // header: program and version
    std::string buildingFile; // header: the building file's name, or "（未保存）"
    std::string date;         // header: the day it was made
    std::vector<DocBlock> blocks;
};

}  // namespace tavro
