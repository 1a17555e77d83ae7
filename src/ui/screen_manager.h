// The screens of the run and their states: not loaded, loaded and hidden, shown (modeless
// or modal). Referring to a screen (Get, Control) loads it; Unload discards it, so the next
// reference builds it afresh from its layout table.
//
// Activation: a screen's OnActivate runs when the program shows it or the user returns to
// it from another screen of the program; never on a return from a message box. The
// manager remembers the last active screen: a raw window activation counts only when it
// names a different, shown screen while no other modal screen is up. When the program
// hides or unloads the active screen, the most recently active screen still on view
// becomes active again (as the window system would bring it forward).
//
// Dialogs of the program's own (ShowDialog) stand outside that: they never become the
// active screen, so closing one prepares nothing again; the screen that opened it keeps its
// focus and state and updates itself through the dialog's afterClose.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "ui/screen.h"

namespace tavro {

class ModalRunner;
struct AppContext;

class ScreenManager {
public:
    ScreenManager(AppContext& context, ModalRunner& modalRunner);
    ~ScreenManager();
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    // The loaded screen, loading it first when needed; nullptr for an unknown name.
    Screen* Get(const QString& name);
    // The loaded screen or nullptr; never loads.
    Screen* Find(const QString& name) const;

    // A control of a screen (loading the screen first), or nullptr.
    template <typename T = QWidget>
    T* Control(const QString& screenName, const QString& controlName)
    {
        Screen* screen = Get(screenName);
        return screen ? screen->Control<T>(controlName) : nullptr;
    }

    bool IsLoaded(const QString& name) const { return Find(name) != nullptr; }
    bool IsShown(const QString& name) const;

    void Show(const QString& name);       // modeless; the caller goes on at once
    void ShowModal(const QString& name);  // returns when the screen is hidden or unloaded
    // A dialog modal over owner and centred on it. When it is hidden or unloaded, the owner's
    // window comes forward with the focus where it was, without being prepared again, and
    // afterClose runs (under the fault rule) for the owner to show what the dialog changed.
    void ShowDialog(const QString& name, Screen& owner, std::function<void()> afterClose = {});
    bool IsDialog(const QString& name) const { return dialogs_.count(name) != 0; }
    void Hide(const QString& name);
    void Unload(const QString& name);
    void UnloadAll();

    QString lastActive() const { return lastActive_; }

    // Called by a screen when its window became the active window.
    void NoteWindowActivated(Screen& screen);

private:
    Screen* ShowWith(const QString& name, Qt::WindowModality modality);
    void Activate(Screen& screen);
    void DeleteLater(Screen* screen);
    void ForgetActive(const QString& name);
    // After a dialog went away: its owner forward again, its focus back, its afterClose run.
    void ReturnFromDialog(const QString& name);

    struct DialogReturn {
        QPointer<Screen> owner;
        QPointer<QWidget> focus;
        std::function<void()> afterClose;
    };

    AppContext& context_;
    ModalRunner& modalRunner_;
    std::map<QString, QPointer<Screen>> loaded_;
    std::vector<QPointer<Screen>> unloading_;  // unloaded, deletion pending in the event loop
    QString lastActive_;
    std::vector<QString> activeHistory_;  // most recent last; screens once active
    std::map<QString, DialogReturn> dialogs_;  // the dialogs up, by name
};

}  // namespace tavro
