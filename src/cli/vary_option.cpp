// Value ranges of --vary and the grid of their combinations.
#include "cli/vary_option.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "building_file/json_document.h"
#include "building_file/shortest_number.h"

namespace tavro::cli {
namespace {

// Accepts only when the whole text is one finite number. It also counts the digits written after
// the point: "6.25" gives 2 and "9" gives 0.
bool ReadNumber(std::string_view text, double& value, int& decimals)
{
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars refuses a leading '+', and the end check refuses trailing text such as "6x".
    // Infinities and NaN are refused here as well.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return false;
    const std::size_t point = text.find('.');
    const std::size_t exponent = text.find_first_of("eE");
    if (exponent != std::string_view::npos) {
        decimals = 15;  // written with an exponent: no rounding to speak of
    } else {
        decimals = point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    }
    return true;
}

std::string KeyList()
{
    std::string list;
    for (std::string_view key : kVaryKeys) list += (list.empty() ? "" : ", ") + std::string(key);
    return list;
}

}  // namespace

bool ParseVaryRange(std::string_view text, VaryRange& range, std::string& error)
{
    const std::string shown = "'--vary " + std::string(text) + "'";
    const std::size_t equals = text.find('=');
    // When there is no '=', npos is clamped to the size, so the whole text is taken as the key and
    // is checked against kVaryKeys.
    const std::string_view key = text.substr(0, std::min(equals, text.size()));
    if (std::find(std::begin(kVaryKeys), std::end(kVaryKeys), key) == std::end(kVaryKeys)) {
        error = "option " + shown + ": the key must be one of " + KeyList();
        return false;
    }
    const std::string_view bounds = equals == std::string_view::npos ? std::string_view() : text.substr(equals + 1);
    const std::size_t first = bounds.find(':');
    // The second colon is looked for only after a first one. With fewer than two colons the parse
    // below fails, and a third colon leaves "0.5:1" as the STEP text, which ReadNumber refuses.
    const std::size_t second = first == std::string_view::npos ? first : bounds.find(':', first + 1);
    double from = 0, to = 0, step = 0;
    int d1 = 0, d2 = 0, d3 = 0;
    if (second == std::string_view::npos || !ReadNumber(bounds.substr(0, first), from, d1) ||
        !ReadNumber(bounds.substr(first + 1, second - first - 1), to, d2) ||
        !ReadNumber(bounds.substr(second + 1), step, d3)) {
        error = "option " + shown + " must be KEY=FROM:TO:STEP with three numbers, e.g. spanCalcDirection=6:9:0.5";
        return false;
    }
    // A zero or negative STEP cannot reach TO, so it is refused. FROM equal to TO is allowed and
    // gives a single value.
    if (!(step > 0) || to < from) {
        error = "option " + shown + ": STEP must be greater than 0 and TO at least FROM";
        return false;
    }
    // Example: 6:9:0.5 gives floor(6) = 6, so there are 7 values. For 6:6.3:0.1 the quotient is
    // 2.999999999999998, and the 1e-9 lifts it to floor 3, so 6.3 is kept as the fourth value
    // rather than lost.
    const double steps = std::floor((to - from) / step + 1e-9);
    // steps + 1 is the number of values the loop will produce, and it is compared before any is
    // made.
    if (steps + 1 > static_cast<double>(kMaxVariants)) {
        error = "option " + shown + " gives more than " + std::to_string(kMaxVariants) + " values";
        return false;
    }
    // The scale comes from the most decimals written. For 6:6.3:0.1 the scale is 10, so 6 + 0.1*3
    // = 6.300000000000001 rounds to 63/10 = 6.3. Any number written with an exponent sets 15
    // decimals, which makes the scale 1e15, so those values are kept unrounded.
    const double scale = std::pow(10.0, std::max({d1, d2, d3}));
    range.key = std::string(key);
    range.values.clear();
    for (int i = 0; i <= static_cast<int>(steps); ++i) {
        // Each value is computed from FROM and the index rather than by adding STEP again and
        // again, so rounding error does not build up over the range.
        const double value = from + step * i;
        range.values.push_back(scale < 1e15 ? std::round(value * scale) / scale : value);
    }
    return true;
}

std::vector<Variant> VaryGrid(const std::vector<VaryRange>& ranges)
{
    // The grid starts as one empty variant, and each range multiplies it by its number of values.
    // Ranges of 2 and 3 values give 6 variants, with the first range's value changing slowest. A
    // range with no values would leave the grid empty.
    std::vector<Variant> grid{Variant{}};
    for (const VaryRange& range : ranges) {
        std::vector<Variant> next;
        for (const Variant& point : grid) {
            for (double value : range.values) {
                Variant longer = point;
                longer.emplace_back(range.key, value);
                next.push_back(std::move(longer));
            }
        }
        grid = std::move(next);
    }
    return grid;
}

std::string ApplyVariant(std::string_view jsonText, const Variant& variant)
{
    // With no ranges, the text is returned exactly as it was given, not re-serialised, so its
    // formatting is kept.
    if (variant.empty()) return std::string(jsonText);
    JsonDocument doc = ReadJsonDocument(jsonText);
    // A document that cannot be read is also returned as is, so the caller's own reading of it
    // reports the fault.
    if (!doc.ok || !doc.value.is_object()) return std::string(jsonText);
    for (const auto& [key, value] : variant) {
        if (key == "storyHeights") {
            auto heights = doc.value.find(key);
            // The value goes into every element of an existing array, so the story count is kept.
            // When the key is missing or is not an array, this value is skipped.
            if (heights != doc.value.end() && heights->is_array()) {
                for (auto& height : *heights) height = value;
            }
        } else if (key == "snow.depthCm") {
            // operator[] inserts a null "snow" when the key is absent, and the next line turns
            // that null into an empty object.
            auto& snow = doc.value["snow"];
            if (snow.is_null()) snow = nlohmann::ordered_json::object();
            if (snow.is_object()) snow["depthCm"] = value;  // anything else is left for the reader to name
        } else {
            // Every other key is set at the top level, replacing an existing value or adding a new
            // member.
            doc.value[key] = value;
        }
    }
    // dump() writes compact JSON. ordered_json keeps the members in their original order.
    return doc.value.dump();
}

std::string VariantText(const Variant& variant)
{
    std::string text;
    // The pairs are joined with single spaces in the variant's order, which is the order the
    // ranges were given.
    for (const auto& [key, value] : variant) text += (text.empty() ? "" : " ") + key + "=" + ShortestText(value);
    return text;
}

}  // namespace tavro::cli
