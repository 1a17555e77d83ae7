// Base of every screen: one window built from its layout table, with the screen rules
// every screen shares (Enter and Esc buttons, F1 for the screen's help page, the refusal of a
// close by the window frame, activation reported to the screen manager).
//
// How to declare a screen (see start_screen.cpp for a small complete one):
//   1. Write its layout table (control_table.h) in a function returning ScreenLayout.
//   2. Derive from Screen; the constructor passes the layout to Screen and wires handlers:
//        class VersionScreen final : public Screen {
//        public:
//            explicit VersionScreen(AppContext& ctx) : Screen(ctx, VersionLayout()) {
//                OnClick("HClose", [this] { context().screens.Unload(name()); });
//            }
//            void OnLoad() override { ... }      // runs once after the controls exist
//            void OnActivate() override { ... }  // runs on every activation
//        };
//   3. Register it in the same .cpp file (screen_registry.h):
//        TAVRO_REGISTER_SCREEN(VersionScreen, "h_text", ScreenPriority::Real)
//      No other file needs to change: src/ui/ builds every .cpp it holds.
// Handlers reach controls with Control<QLineEdit>("Text1_3") (nullptr when there is none),
// other screens through context().screens, the design state through context().state, and
// the OS through context().platform. Show message boxes with ShowMessage().
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/message_boxes.h"
#include "ui/control_table.h"

class QAbstractButton;

namespace tavro {

struct AppContext;

class Screen : public QWidget {
    Q_OBJECT

public:
    Screen(AppContext& context, const ScreenLayout& layout);
    ~Screen() override;

    QString name() const { return objectName(); }
    AppContext& context() const { return context_; }
    // The layout table the screen was built from.
    const ScreenLayout& layout() const { return layout_; }

    // Events of the screen; the manager calls them.
    virtual void OnLoad() {}
    virtual void OnActivate() {}

    // The control of that name on this screen, or nullptr.
    template <typename T = QWidget>
    T* Control(const QString& controlName) const
    {
        return findChild<T*>(controlName);
    }
    template <typename T = QWidget>
    T* Control(const std::string& controlName) const
    {
        return Control<T>(QString::fromStdString(controlName));
    }

    // The control of that name; throws std::out_of_range when there is none, so that a
    // step of a handler that addresses a missing item is skipped by the fault rule.
    template <typename T = QWidget>
    T& Need(const QString& controlName) const
    {
        if (T* control = Control<T>(controlName)) return *control;
        throw std::out_of_range("no control " + controlName.toStdString());
    }
    template <typename T = QWidget>
    T& Need(const std::string& controlName) const
    {
        return Need<T>(QString::fromStdString(controlName));
    }

    // Runs handler when the named button is clicked (by mouse, Space, Enter or Esc roles).
    void OnClick(const QString& buttonName, std::function<void()> handler);

    // A modal box over this screen, through the platform's message boxes.
    void ShowMessage(const QString& caption, const QString& text, MessageIcon icon);

    // Presses the default (Enter) or cancel (Esc) button if it is there and visible.
    void PressDefaultButton();
    void PressCancelButton();

    // The help at this screen's page (F1).
    void ShowHelp();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PressIfShown(const QString& buttonName);

    AppContext& context_;
    ScreenLayout layout_;
    QString defaultButton_;
    QString cancelButton_;
};

inline const QString kAppTitle = QStringLiteral("tavro_k9");
inline const QString kCloseRefusal = QStringLiteral("どの画面でも[終了]で閉じます");

}  // namespace tavro
