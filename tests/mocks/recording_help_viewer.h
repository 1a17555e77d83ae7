// A help viewer for tests: keeps every request in order and shows nothing.
#pragma once

#include <QString>
#include <vector>

#include "platform/help_viewer.h"

namespace tavro {

struct HelpRequest {
    QString caller;  // object name of the calling window
    QString fileName;
    QString page;  // empty: the default topic
    bool operator==(const HelpRequest&) const = default;
};

class RecordingHelpViewer final : public HelpViewer {
public:
    void ShowDefaultTopic(QWidget* caller, const QString& fileName) override;
    void ShowTopic(QWidget* caller, const QString& fileName, const QString& page) override;

    std::vector<HelpRequest> requests;
};

}  // namespace tavro
