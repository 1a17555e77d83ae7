// Settings of the toolkit that every run of the screens needs (the program and the tests):
// a style that honours the designed colours, the Japanese default face, Qt's own dialogs in
// Japanese, and no automatic quit when windows close (the program ends only through the start
// screen).
#pragma once

class QApplication;

namespace tavro {

void ConfigureApplication(QApplication& app);

}  // namespace tavro
