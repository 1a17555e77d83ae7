// Reading the design limits given on the command line.
#include "cli/targets_option.h"

#include <charconv>
#include <cstdio>

namespace tavro::cli {
namespace {

// "drift, stiffness or strength".
std::string KnownNames()
{
    std::string names;
    for (std::size_t i = 0; i < kDesignLimits.size(); ++i) {
        // A separator goes before every name but the first: ", " between names and " or " before
        // the last one. Three limits therefore read "a, b or c", and a single limit gets no
        // separator.
        if (i > 0) names += i + 1 == kDesignLimits.size() ? " or " : ", ";
        names += kDesignLimits[i].name;
    }
    return names;
}

}  // namespace

std::string DefaultTargetsText()
{
    std::string text;
    for (const DesignLimit& limit : kDesignLimits) {
        char value[32];
        // %g writes the default in its shortest general form, so a default of 200 comes out as
        // "200" and not as "200.000000".
        std::snprintf(value, sizeof value, "%g", limit.defaultValue);
        text += (text.empty() ? "" : ",") + std::string(limit.name) + "=" + value;
    }
    return text;
}

bool ParseTargets(std::string_view text, DesignTargets& targets, std::string& error)
{
    // The items are applied to a copy, and targets is written only after every item has passed. A
    // bad item anywhere leaves the caller's targets as they were, even when the items before it
    // were good.
    DesignTargets result = targets;
    if (text.empty()) {
        error = "--targets: nothing given (e.g. " + DefaultTargetsText() + ")";
        return false;
    }
    while (true) {
        const std::size_t comma = text.find(',');
        // A comma that is not found gives npos, which takes the rest of the text, so the last item
        // needs no trailing comma. A doubled or trailing comma leaves an empty item, and its empty
        // key goes to FindLimit like any other.
        const std::string_view item = text.substr(0, comma);
        const std::size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        const DesignLimit* known = FindLimit(key);
        if (!known) {
            error = "--targets: unknown key '" + std::string(key) + "' (" + KnownNames() + ")";
            return false;
        }
        // Without an '=' the value text is empty, and the check below refuses it as a bad value
        // for that key.
        const std::string_view valueText = equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
        double value = 0;
        const auto [end, ec] = std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
        if (valueText.empty() || ec != std::errc() || end != valueText.data() + valueText.size() ||
            !IsAcceptableLimit(*known, value)) {
            error = "--targets: bad value '" + std::string(valueText) + "' for " + std::string(key) + " (" +
                    std::string(known->meaning) + ")";
            return false;
        }
        // The limit carries a pointer to its member of DesignTargets, so one line sets whichever
        // field the key names. When a key is given twice, the later value wins.
        result.*known->target = value;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    targets = result;
    return true;
}

}  // namespace tavro::cli
