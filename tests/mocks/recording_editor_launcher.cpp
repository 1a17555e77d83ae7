// The recording editor launcher.
#include "mocks/recording_editor_launcher.h"

namespace tavro {

bool RecordingEditorLauncher::Open(const QString& path)
{
    opened.push_back(path);
    return starts;
}

}  // namespace tavro
