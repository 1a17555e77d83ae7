// Screen states, modal showing and activation tracking.
#include "ui/screen_manager.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

#include "ui/accessible_names.h"
#include "ui/fault_rule.h"
#include "ui/modal_runner.h"
#include "ui/screen_registry.h"

namespace tavro {

ScreenManager::ScreenManager(AppContext& context, ModalRunner& modalRunner)
    : context_(context), modalRunner_(modalRunner)
{
}

// Screens are deleted directly here, not through deleteLater, because the event loop may not run
// again. A QPointer already nulled by an earlier deletion gives delete a null pointer, which does
// nothing.
ScreenManager::~ScreenManager()
{
    for (auto& [name, screen] : loaded_) delete screen.data();
    // Screens unloaded since the event loop last ran must not outlive the context either.
    for (const QPointer<Screen>& screen : unloading_) delete screen.data();
}

Screen* ScreenManager::Find(const QString& name) const
{
    const auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.data();
}

// The factory runs under RunStep, so a throwing constructor leaves made empty and the call returns
// nullptr. The screen goes into loaded_ before OnLoad, so code in OnLoad that refers to it by name
// finds it instead of building a second one.
Screen* ScreenManager::Get(const QString& name)
{
    if (Screen* screen = Find(name)) return screen;
    const ScreenFactory factory = FindScreenFactory(name);
    if (!factory) return nullptr;
    std::unique_ptr<Screen> made;
    RunStep([&] { made = factory(context_); });
    if (!made) return nullptr;
    Screen* screen = made.release();
    loaded_[name] = screen;
    RunStep([screen] { screen->OnLoad(); });
    return Find(name);  // OnLoad may have unloaded it again
}

bool ScreenManager::IsShown(const QString& name) const
{
    const Screen* screen = Find(name);
    return screen && screen->isVisible();
}

Screen* ScreenManager::ShowWith(const QString& name, Qt::WindowModality modality)
{
    Screen* screen = Get(name);
    if (!screen) return nullptr;
    if (!screen->isVisible()) screen->setWindowModality(modality);  // takes effect on showing
    screen->show();
    screen->raise();
    screen->activateWindow();
    // Showing the screen that is already lastActive_ does not run its OnActivate again.
    if (lastActive_ != name) Activate(*screen);
    return Find(name);  // the activation may have unloaded it
}

void ScreenManager::Show(const QString& name) { ShowWith(name, Qt::NonModal); }

void ScreenManager::ShowModal(const QString& name)
{
    // If the activation hid or unloaded the screen, no wait starts and the call returns at once.
    Screen* screen = ShowWith(name, Qt::ApplicationModal);
    if (screen && screen->isVisible()) modalRunner_.Wait(*screen, name);
}

namespace {

// The dialog's window centred over the owner's, kept on the owner's screen.
void CentreOver(QWidget& dialog, const QWidget& owner)
{
    const QRect over = owner.frameGeometry();
    QRect placed(QPoint(0, 0), dialog.frameGeometry().size().expandedTo(dialog.size()));
    placed.moveCenter(over.center());
    if (const QScreen* screen = owner.screen()) {
        const QRect room = screen->availableGeometry();
        // Example: a screen's available area runs 0–1919 and a 400-wide dialog's centred left edge
        // falls at 1700, so it moves to 1919−400 = 1519. When the dialog is wider than the room,
        // std::max keeps clamp's upper bound from falling below its lower one, and the dialog sits
        // against the left (or top) edge.
        placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width())));
        placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height())));
    }
    dialog.move(placed.topLeft());
}

}  // namespace

void ScreenManager::ShowDialog(const QString& name, Screen& owner, std::function<void()> afterClose)
{
    Screen* dialog = Get(name);
    // An unknown name, or a request to open a screen as a dialog over itself, does nothing.
    if (!dialog || dialog == &owner) return;
    // The owner's focused control and afterClose are recorded before showing. Opening the same
    // name again replaces the earlier record.
    dialogs_[name] = DialogReturn{&owner, owner.focusWidget(), std::move(afterClose)};
    if (!dialog->isVisible()) dialog->setWindowModality(Qt::ApplicationModal);
    CentreOver(*dialog, owner);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    QPointer<Screen> guard(dialog);
    RunStep([&] {
        if (guard) guard->OnActivate();
    });
    if (guard) RefreshAccessibleNames(*guard);
    // Unload drops the name from loaded_ at once but deletes later, so guard alone cannot tell an
    // unloaded dialog. Comparing with Find(name) can.
    if (guard && guard->isVisible() && Find(name) == guard) modalRunner_.Wait(*guard, name);
}

void ScreenManager::ReturnFromDialog(const QString& name)
{
    const auto it = dialogs_.find(name);
    if (it == dialogs_.end()) return;
    // The record is removed before afterClose runs, so afterClose may open the same dialog again.
    // The focus goes back only if that control still exists and still sits in the owner's window.
    DialogReturn back = std::move(it->second);
    dialogs_.erase(it);
    if (back.owner && back.owner->isVisible()) {
        back.owner->activateWindow();
        if (back.focus && back.focus->window() == back.owner) back.focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (back.afterClose) RunStep(back.afterClose);
}

void ScreenManager::Hide(const QString& name)
{
    Screen* screen = Find(name);
    if (!screen) return;
    screen->hide();
    // Dialogs never become lastActive_, so there is nothing to forget for them.
    if (IsDialog(name)) {
        ReturnFromDialog(name);
        return;
    }
    ForgetActive(name);
}

void ScreenManager::Unload(const QString& name)
{
    Screen* screen = Find(name);
    loaded_.erase(name);
    if (!screen) return;
    // The screen's own handler may still be running: delete it once control is back in
    // the event loop. Until then it is hidden and no longer known under its name.
    screen->hide();
    if (IsDialog(name)) {
        DeleteLater(screen);
        ReturnFromDialog(name);
        return;
    }
    ForgetActive(name);
    // Without this, a later ForgetActive could bring forward a screen that no longer exists under
    // that name.
    std::erase(activeHistory_, name);
    DeleteLater(screen);
}

void ScreenManager::UnloadAll()
{
    // loaded_ stays empty while the screens are hidden, so any activation noted during the loop
    // fails Find in NoteWindowActivated and is ignored.
    auto loaded = std::move(loaded_);
    loaded_.clear();
    for (auto& [name, screen] : loaded) {
        if (!screen) continue;
        screen->hide();
        DeleteLater(screen);
    }
    activeHistory_.clear();
    lastActive_.clear();
    // Pending afterClose handlers are dropped without running.
    dialogs_.clear();
}

void ScreenManager::DeleteLater(Screen* screen)
{
    // Entries whose screen has already been deleted are pruned first, so the list holds only
    // deletions still pending.
    std::erase_if(unloading_, [](const QPointer<Screen>& gone) { return gone.isNull(); });
    unloading_.emplace_back(screen);
    screen->deleteLater();
}

void ScreenManager::Activate(Screen& screen)
{
    lastActive_ = screen.name();
    // Moves the name to the end. Example: history [A, B, C], activating B gives [A, C, B].
    std::erase(activeHistory_, lastActive_);
    activeHistory_.push_back(lastActive_);
    QPointer<Screen> guard(&screen);
    RunStep([&] {
        if (guard) guard->OnActivate();
    });
    if (guard) RefreshAccessibleNames(*guard);  // names that follow labels the screen just set
}

void ScreenManager::ForgetActive(const QString& name)
{
    if (lastActive_ != name) return;
    lastActive_.clear();
    // The most recently active screen still on view comes forward again.
    for (auto it = activeHistory_.rbegin(); it != activeHistory_.rend(); ++it) {
        if (*it == name) continue;
        Screen* screen = Find(*it);
        if (screen && screen->isVisible()) {
            screen->activateWindow();
            Activate(*screen);
            return;
        }
    }
}

void ScreenManager::NoteWindowActivated(Screen& screen)
{
    const QString name = screen.name();
    // A screen that is pending deletion no longer matches Find(name), so a late activation of it
    // is not counted.
    if (name == lastActive_ || IsDialog(name) || !screen.isVisible() || Find(name) != &screen) return;
    // While a modal screen is up, no other screen of the program can become active.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != &screen) return;
    Activate(screen);
}

}  // namespace tavro
