// The recording help viewer of the tests.
#include "mocks/recording_help_viewer.h"

#include <QWidget>

namespace tavro {

void RecordingHelpViewer::ShowDefaultTopic(QWidget* caller, const QString& fileName)
{
    // A null caller is recorded as an empty name, and the default topic as an empty page, as
    // HelpRequest marks it.
    requests.push_back({caller ? caller->objectName() : QString(), fileName, QString()});
}

void RecordingHelpViewer::ShowTopic(QWidget* caller, const QString& fileName, const QString& page)
{
    requests.push_back({caller ? caller->objectName() : QString(), fileName, page});
}

}  // namespace tavro
