// The version screen h_text: what its text box shows.
#pragma once

#include <QString>

namespace tavro {

// Lines of the version text, joined by '\n'.
QString VersionText();

}  // namespace tavro
