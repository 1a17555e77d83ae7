// The printing surface: one A4 page for a printer, written line by line from the top-left
// corner of the printable area in one typeface and size, each line one line pitch below the
// one before. The program opens one per print; the tests have a recording twin.
//
// Use:
//   auto surface = surfaces.Open(printerName);
//   if (auto failure = surface->Begin({.family = "IPAGothic", .points = 12})) ...;
//   surface->Line("..."); ...            // an empty text is an empty line
//   if (auto failure = surface->End()) ...;  // sends the page
#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace tavro {

struct PrintSettings {
    QString family;     // installed typeface (a fixed-pitch face keeps the columns of the sheet)
    double points = 12;  // type size
    bool operator==(const PrintSettings&) const = default;
};

// Why a print did not go out, in words for the user; none when it went out.
using PrintFailure = std::optional<QString>;

class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    // A4, position at the top-left corner of the printable area, the face and size set.
    virtual PrintFailure Begin(const PrintSettings& settings) = 0;
    // Draws text at the current position, then moves down one line and back to the left edge.
    virtual void Line(const QString& text) = 0;
    // Ends the document: the page goes to the printer.
    virtual PrintFailure End() = 0;
};

class PrintSurfaces {
public:
    virtual ~PrintSurfaces() = default;
    // A surface printing on the named printer.
    virtual std::unique_ptr<PrintSurface> Open(const QString& printerName) = 0;
};

}  // namespace tavro
