// "0.##0" for the reference boxes.
#include "ui/reference_format.h"

#include "report/number_pattern.h"

namespace tavro {

std::optional<QString> FormatReference(const QString& text)
{
    bool isNumber = false;
    // Surrounding spaces are trimmed first, so " 3.5 " still formats as "3.500".
    const double value = text.trimmed().toDouble(&isNumber);
    if (!isNumber) return std::nullopt;
    const auto formatted = FormatPattern("0.##0", value);
    // A number the pattern cannot format also gives no form.
    if (!formatted) return std::nullopt;
    return QString::fromStdString(*formatted);
}

}  // namespace tavro
