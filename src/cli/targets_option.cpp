// Reading the design limits given on the command line.
#include "cli/targets_option.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tavro::cli {
namespace {

struct TargetKey {
    std::string_view key;
    double DesignTargets::*field;
    const char* meaning;
};

constexpr std::array<TargetKey, 3> kKeys{{
    {"drift", &DesignTargets::drift, "least reciprocal story drift angle, a number > 0"},
    {"stiffness", &DesignTargets::stiffness, "least stiffness ratio, a number >= 0"},
    {"strength", &DesignTargets::strength, "least column-to-girder strength ratio, a number >= 0"},
}};

}  // namespace

bool ParseTargets(std::string_view text, DesignTargets& targets, std::string& error)
{
    DesignTargets result = targets;
    if (text.empty()) {
        error = "--targets: nothing given (e.g. drift=200,stiffness=0.6,strength=1.5)";
        return false;
    }
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        const TargetKey* known = nullptr;
        for (const TargetKey& k : kKeys) {
            if (k.key == key) known = &k;
        }
        if (!known) {
            error = "--targets: unknown key '" + std::string(key) + "' (drift, stiffness or strength)";
            return false;
        }
        const std::string_view valueText = equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
        double value = 0;
        const auto [end, ec] = std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
        const bool positiveNeeded = known->field == &DesignTargets::drift;
        if (valueText.empty() || ec != std::errc() || end != valueText.data() + valueText.size() || !std::isfinite(value) ||
            value < 0 || (positiveNeeded && value == 0)) {
            error = "--targets: bad value '" + std::string(valueText) + "' for " + std::string(key) + " (" + known->meaning + ")";
            return false;
        }
        result.*known->field = value;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    targets = result;
    return true;
}

}  // namespace tavro::cli
