// Reference values echoed from the scale input screen: a text that reads as a number is
// shown with the pattern "0.##0" (three decimals: "3.5" -> "3.500"); any other text has
// no such form.
#pragma once

#include <QString>
#include <optional>

namespace tavro {

std::optional<QString> FormatReference(const QString& text);

}  // namespace tavro
