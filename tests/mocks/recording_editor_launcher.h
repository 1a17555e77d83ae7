// An editor launcher for tests: keeps every path it was asked to open; starts answers the start.
#pragma once

#include <QString>
#include <vector>

#include "platform/editor_launcher.h"

namespace tavro {

class RecordingEditorLauncher final : public EditorLauncher {
public:
    bool Open(const QString& path) override;

    std::vector<QString> opened;
    bool starts = true;
};

}  // namespace tavro
