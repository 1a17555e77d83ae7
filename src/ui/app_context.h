// The application object of one run: the one design state, the OS services and the
// screens. Screens get it by reference; tests make a fresh one per test.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/design_limits.h"
#include "engine/calculation_record.h"
#include "model/design_state.h"
#include "platform/platform.h"
#include "ui/building_files.h"
#include "ui/screen_manager.h"

namespace tavro {

class ModalRunner;

struct AppContext {
    AppContext(Platform services, ModalRunner& modalRunner);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // Ends the program at once: runs the end steps (closing an open report channel and
    // the like), discards every screen without asking any of them, then quits.
    void EndProgram();

    DesignState state;
    Platform platform;
    ScreenManager screens;
    std::vector<std::function<void()>> atProgramEnd;  // run by EndProgram, each under the fault rule
    std::function<void()> quit;                       // leaves the event loop; the program sets it
    bool programEnded = false;
    std::optional<OpenedBuilding> openedBuilding;     // a building file the screens have yet to show
    std::optional<QString> buildingFile;              // the building file last opened or saved (its path)
    RowsOrigin rowsOrigin = RowsOrigin::InitialSelection;  // where the rows on the result screen came from
    DesignTargets targets;  // the limits the result screen judges and optimises by (a file's when opened)
    int columnTiers = 1;    // the optimiser's column tiers, 1..7
    // A column grade beyond the scale input screen's options (3 BCP235, 4 BCP325, 5 STKR490), set
    // in the design conditions dialog or by a building file; it takes the place of the screen's choice.
    std::optional<int> extraColumnGrade;
};

}  // namespace tavro
