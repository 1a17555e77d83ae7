// Looking up and comparing against the table of design limits.
#include "engine/design_limits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace tavro {

double limit_values::GirderSpanRatio(const DesignState& s, int k)
{
    // A story outside StoryRows uses row 0. The deflection is computed with a limit of 0, because
    // only the span ratio is read.
    const int row = StoryRows::contains(k) ? s.girderSectionIndex[k] : 0;
    const GirderDeflectionCheck check = GirderDeflection(s, k, row, 0);
    // The last row, or an invalid check, gives a value that is not a number, which no AtLeast
    // comparison meets.
    return check.valid && row != kCatalogueRows ? check.spanRatio : std::nan("");
}

const DesignLimit* FindLimit(std::string_view name)
{
    for (const DesignLimit& limit : kDesignLimits) {
        if (limit.name == name) return &limit;
    }
    return nullptr;
}

bool MeetsLimit(const DesignLimit& limit, double value, double limitValue)
{
    switch (limit.comparison) {
    // Comparisons with a value that is not a number are false, so such a value fails.
    case Comparison::AtLeast: return value >= limitValue;
    }
    return false;
}

bool IsAcceptableLimit(const DesignLimit& limit, double value)
{
    // For example, a stiffness limit of 0 is accepted, but a drift limit of 0 is not.
    return std::isfinite(value) && value >= 0 && (limit.zeroAllowed || value > 0);
}

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A plain decimal number filling the whole text ("250", "0.75", "1e3"); nothing else.
std::optional<double> WholeNumber(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be read, so "250x" or "250 300" read as nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ReadLimitText(const DesignLimit& limit, std::string_view text)
{
    text = Trimmed(text);
    const std::size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        // Only a limit written as a reciprocal takes one; its numerator is 1 (or L for a span ratio).
        if (limit.limitPrefix.empty()) return std::nullopt;
        const std::string_view numerator = Trimmed(text.substr(0, slash));
        // For the deflection, "L/300", "l/300" and "1/300" all read as 300. A numerator such as
        // "2" is refused.
        const bool one = numerator == "1" || (limit.limitPrefix == "L/" && (numerator == "L" || numerator == "l"));
        if (!one) return std::nullopt;
        text = text.substr(slash + 1);
    }
    const std::optional<double> value = WholeNumber(text);
    if (!value || !IsAcceptableLimit(limit, *value)) return std::nullopt;
    return value;
}

std::string AcceptedLimitText(const DesignLimit& limit)
{
    const std::string number = limit.zeroAllowed ? "0 以上の数" : "0 より大きい数";
    if (limit.limitPrefix.empty()) return number;
    char example[32];
    std::snprintf(example, sizeof example, "%g", limit.defaultValue);
    std::string forms = "「" + std::string(example) + "」";
    // For drift, this gives "「200」または「1/200」の形の 0 より大きい数". The extra "1/" form is added only when
    // the prefix is not "1/" itself.
    if (limit.limitPrefix != "1/") forms += "、「1/" + std::string(example) + "」";
    forms += "または「" + std::string(limit.limitPrefix) + example + "」";
    return forms + "の形の " + number;
}

}  // namespace tavro
