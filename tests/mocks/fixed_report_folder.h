// A report folder for tests: the folder the test names.
#pragma once

#include <QString>
#include <utility>

#include "platform/report_folder.h"

namespace tavro {

class FixedReportFolder final : public ReportFolder {
public:
    explicit FixedReportFolder(QString path) : path(std::move(path)) {}
    QString Path() const override { return path; }

    QString path;
};

}  // namespace tavro
