// The folder the text report files are written to, behind an interface so that tests
// write into a folder of their own.
#pragma once

#include <QString>

namespace tavro {

class ReportFolder {
public:
    virtual ~ReportFolder() = default;
    // Absolute path of the folder, without a trailing separator.
    virtual QString Path() const = 0;
};

// The user's desktop folder; the home folder when there is no desktop folder. Nothing is
// created.
class DesktopReportFolder final : public ReportFolder {
public:
    QString Path() const override;
};

}  // namespace tavro
