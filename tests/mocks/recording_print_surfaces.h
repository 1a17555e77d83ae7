// Print surfaces for tests: every opened surface is kept as a record of what it was given.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/print_surface.h"

namespace tavro {

class RecordingPrintSurfaces final : public PrintSurfaces {
public:
    struct Document {
        QString printerName;
        std::optional<PrintSettings> settings;  // set by Begin
        std::vector<QString> lines;
        bool ended = false;
    };

    std::unique_ptr<PrintSurface> Open(const QString& printerName) override;

    std::vector<Document> documents;
    PrintFailure beginFailure;  // what Begin reports
    PrintFailure endFailure;    // what End reports
};

}  // namespace tavro
