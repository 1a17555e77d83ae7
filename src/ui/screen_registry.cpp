// The table of screen factories.
#include "ui/screen_registry.h"

#include <map>

#include "ui/screen.h"

namespace tavro {
namespace {

struct Entry {
    ScreenFactory factory;
    ScreenPriority priority;
};

std::map<QString, Entry>& Table()
{
    // As a function-local static, the table exists before the first registration made by a static
    // initialiser in any file, whatever their order.
    static std::map<QString, Entry> table;
    return table;
}

}  // namespace

bool RegisterScreen(const QString& name, ScreenFactory factory, ScreenPriority priority)
{
    // Example: Placeholder then Real replaces the entry, Real then Placeholder keeps Real, and two
    // Real registrations keep the first.
    auto [it, inserted] = Table().try_emplace(name, Entry{factory, priority});
    if (!inserted && priority > it->second.priority) it->second = Entry{std::move(factory), priority};
    // Always true; the value only gives the registration macro a variable to initialise.
    return true;
}

ScreenFactory FindScreenFactory(const QString& name)
{
    const auto it = Table().find(name);
    return it == Table().end() ? ScreenFactory{} : it->second.factory;
}

QStringList RegisteredScreenNames()
{
    QStringList names;
    for (const auto& [name, entry] : Table()) names.push_back(name);
    return names;
}

}  // namespace tavro
