// Building files on the screens: opening one (the scale screen's "ファイルを開く", a file
// dropped on it, the program's command line) and saving the building on screen (the result
// screen's "入力保存"). The file is the calculator's input JSON, read with its checks and
// messages.
//
// An opened building waits in AppContext::openedBuilding until the screens have shown it:
// the scale input screen fills itself with it (at once when it opened the file, otherwise at
// its next activation), the load input screen takes its levels at its next activation, and
// the calculation after that takes its sections and re-checks them. Anything that empties
// the scale input screen otherwise forgets the building, so the screens' own rules apply
// unchanged from then on.
#pragma once

#include "platform/message_boxes.h"

#include <QString>
#include <QStringList>
#include <optional>

#include "building_file/calc_request.h"

class QWidget;

namespace tavro {

struct AppContext;

struct OpenedBuilding {
    CalcRequest building;
    bool scalePending = true;     // the scale input screen has not shown it yet
    bool levelsPending = true;    // the load input screen has not shown its levels yet
    bool sectionsPending = true;  // the calculation has not taken its sections yet
};

// Reads and checks the file. A fault shows one message over parent naming the file, and the
// field with the calculator's wording, and leaves everything as it was (false). Otherwise the
// building becomes the opened building (true).
bool OpenBuildingFile(AppContext& context, const QString& path, QWidget* parent);

// The building file named on the program's command line: the first argument after the
// program's name that is not an option.
std::optional<QString> BuildingFileArgument(const QStringList& arguments);

// For a second start while the program runs (it ends at once, without a word): when it was
// started to open a building file, a message that the file was not opened and how to open
// it in the running program, so a double click is not lost in silence. True when shown.
bool TellFileNotOpenedInSecondCopy(MessageBoxes& messages, const QStringList& arguments);

// For the scale input screen, each time it has emptied itself: the building to fill in when
// it has not been shown yet; otherwise nothing, and the opened building is forgotten.
std::optional<CalcRequest> TakeOpenedScale(AppContext& context);

// For the load input screen after it prepared itself for storyCount: the opened building's
// levels when they have not been shown yet and the story count is the file's.
std::optional<CalcRequest> TakeOpenedLevels(AppContext& context);

// For the calculation, after it ran: writes the opened building's sections into the state
// and re-checks them, once, when the file has them and the story count is the file's.
void ApplyOpenedSections(AppContext& context);

// "仮定断面_4階.k9.json"
QString DefaultBuildingFileName(int storyCount);

// "入力保存": the building on the screens (scale, loads, the chosen rows) written whole to
// the file the user names in the save dialog, proposed in the report folder. A building the
// calculator would refuse, or a file that cannot be written, is named in a message and
// nothing is written.
void SaveBuildingFile(AppContext& context, QWidget* parent);

}  // namespace tavro
