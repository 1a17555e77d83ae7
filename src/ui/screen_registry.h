// Which class builds which screen. Each screen's .cpp registers itself:
//   TAVRO_REGISTER_SCREEN(ResultScreen, "Form3", ScreenPriority::Real)
// A placeholder registered with ScreenPriority::Placeholder gives way to a real screen of
// the same name, so a real screen plugs in by adding its files, without touching others.
// The registering file must be linked whole (the screens library is an object library).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tavro {

struct AppContext;
class Screen;

enum class ScreenPriority { Placeholder = 0, Real = 1 };

using ScreenFactory = std::function<std::unique_ptr<Screen>(AppContext&)>;

// Keeps the factory of the higher priority; of two with the same priority, the first.
bool RegisterScreen(const QString& name, ScreenFactory factory, ScreenPriority priority);

// The factory for name, or an empty function when no screen of that name is registered.
ScreenFactory FindScreenFactory(const QString& name);

// The names of every registered screen, in name order.
QStringList RegisteredScreenNames();

}  // namespace tavro

#define TAVRO_REGISTER_SCREEN_JOIN2(a, b) a##b
#define TAVRO_REGISTER_SCREEN_JOIN(a, b) TAVRO_REGISTER_SCREEN_JOIN2(a, b)
#define TAVRO_REGISTER_SCREEN(ScreenClass, screenName, priority)                                       \
    namespace {                                                                                        \
    const bool TAVRO_REGISTER_SCREEN_JOIN(registered_, __LINE__) = ::tavro::RegisterScreen(            \
        QStringLiteral(screenName),                                                                    \
        [](::tavro::AppContext& context) -> std::unique_ptr<::tavro::Screen> {                         \
            return std::make_unique<ScreenClass>(context);                                             \
        },                                                                                             \
        priority);                                                                                     \
    }
