// Checking the calculator's input document field by field and filling the entry record.
// Every fault names its JSON path and says what would have been accepted.
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "building_file/calc_request.h"
#include "building_file/json_document.h"
#include "building_file/shortest_number.h"
#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/design_limits.h"
#include "engine/member_checks.h"
#include "engine/load_tables.h"
#include "engine/nearest_text.h"
#include "model/design_state.h"

namespace tavro {
namespace {

using Json = nlohmann::ordered_json;

// The first fault found is thrown as a Refusal and caught once, in ParseCalcRequest, so checking
// stops there and the path and message reach the caller unchanged.
struct Refusal {
    std::string path;
    std::string message;
};

// Being noreturn lets helpers such as Choose and ListItem end on this call without a return after
// it.
[[noreturn]] void Refuse(std::string path, std::string message)
{
    throw Refusal{std::move(path), std::move(message)};
}

// Every key the top-level object may hold; any other key is refused by name before a single field
// is read, and the message lists these in this order.
constexpr std::array<std::string_view, 25> kTopKeys{
    "storyCount",  "storyHeights", "spanCalcDirection", "spanShortDirection", "shortSideSpanCount", "columnBase",
    "columnGrade", "roof",         "floors",            "girderSections",     "columnSections",     "targets",
    "columnTiers", "minRank",      "calcSpans",         "analysis",           "seismicZone",        "soilType",
    "route",       "C0",           "diaphragm",         "snow",               "wind",               "girderGrade",
    "liveLoadUnits"};
constexpr std::array<std::string_view, 3> kSnowKeys{"depthCm", "unitWeight", "heavySnowArea"};
constexpr std::array<std::string_view, 2> kWindKeys{"V0", "roughness"};
constexpr std::array<std::string_view, 3> kLevelKeys{"finish", "use", "specialLoad"};

// Pairs a JSON string with the value it selects; matching is exact, so letter case must agree.
template <typename T>
struct Choice {
    std::string_view text;
    T value;
};
constexpr std::array<Choice<std::int16_t>, 2> kBaseChoices{{{"fixed", kFixedBase}, {"pin", kPinBase}}};
// The values are the screens' grade indexes; "unknown" is 2, the same index Request sets when
// columnGrade is absent.
constexpr std::array<Choice<int>, 6> kGradeChoices{
    {{"STKR400", 0}, {"BCR295", 1}, {"unknown", 2}, {"BCP235", 3}, {"BCP325", 4}, {"STKR490", 5}}};
constexpr std::array<Choice<DesignRoute>, 3> kRouteChoices{
    {{"1-1", DesignRoute::Route11}, {"1-2", DesignRoute::Route12}, {"2", DesignRoute::Route2}}};
constexpr std::array<Choice<Diaphragm>, 2> kDiaphragmChoices{{{"through", Diaphragm::Through}, {"inner", Diaphragm::Inner}}};
constexpr std::array<Choice<GirderGrade>, 3> kGirderGradeChoices{
    {{"SN400B", GirderGrade::SN400B}, {"SS400", GirderGrade::SS400}, {"SN490B", GirderGrade::SN490B}}};
constexpr std::array<Choice<LiveLoadUnits>, 2> kLiveLoadUnitChoices{{{"kgf", LiveLoadUnits::Kgf}, {"N", LiveLoadUnits::Newton}}};
constexpr std::array<Choice<AnalysisMode>, 2> kAnalysisChoices{{{"portal", AnalysisMode::Portal},
                                                                {"frame", AnalysisMode::Frame}}};

// What differs between the roof and a floor: the finish and use lists a text is checked against,
// the use taken when none is given, and the word put into messages.
struct LevelKind {
    std::string_view name;  // "roof" or "floor"
    std::span<const FinishItem> finishes;
    std::span<const UseItem> uses;
    std::string_view initialUse;
};

// Bounds are inclusive and held as double, so a value is compared before it is narrowed; HUGE_VAL
// leaves the top open.
struct IntegerRule {
    double low;
    double high;
    std::string_view text;  // what is allowed, for the message
};
constexpr IntegerRule kStoryCountRule{kMinStories, kMaxStories, "an integer from 1 to 7"};
constexpr IntegerRule kSpanCountRule{1, HUGE_VAL, "an integer of at least 1"};
constexpr IntegerRule kSectionRule{1, kCatalogueRows, "an integer from 1 to 42 (a catalogue row)"};
constexpr IntegerRule kTiersRule{kMinColumnTiers, kMaxColumnTiers, "an integer from 1 to 7 (stories per column tier)"};
constexpr IntegerRule kSoilRule{1, 3, "an integer from 1 to 3 (soil type 1, 2 or 3)"};
constexpr IntegerRule kRoughnessRule{1, 4, "an integer from 1 to 4 (terrain roughness I to IV)"};

// The value as written, shortened for a message.
std::string Shown(const Json& value)
{
    // A float that is not finite is named in words instead of being dumped.
    if (value.is_number_float() && !std::isfinite(value.get<double>())) return "a number out of range";
    constexpr std::size_t kLimit = 60;
    // The replace handler puts a replacement character for invalid UTF-8 instead of throwing while
    // a message is being built.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() <= kLimit) return text;
    // A dump longer than 60 bytes is cut there, stepping back over UTF-8 continuation bytes so no
    // character is split, and ends in "...".
    std::size_t cut = kLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // keep characters whole
    return text.substr(0, cut) + "...";
}

// "1 entry", "3 entries"; "1 number", "2 numbers".
std::string Counted(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

template <typename Range, typename TextOf>
std::string JoinQuoted(const Range& items, TextOf textOf)
{
    std::string joined;
    for (const auto& item : items) {
        if (!joined.empty()) joined += ", ";
        joined += Quoted(textOf(item));
    }
    return joined;
}

template <typename Range>
std::string JoinPlain(const Range& keys)
{
    std::string joined;
    for (std::string_view key : keys) {
        if (!joined.empty()) joined += ", ";
        joined += key;
    }
    return joined;
}

// Keys are visited in document order, so the first unknown key written is the one named, and the
// message lists every allowed key.
void RefuseUnknownKeys(const Json& object, std::string_view path, std::span<const std::string_view> allowed)
{
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view k : allowed) known = known || k == key;
        if (!known) Refuse(MemberPath(path, key), "unknown key; allowed keys: " + JoinPlain(allowed));
    }
}

// Null means the key is absent; a key written as JSON null yields a pointer to that null, which
// the readers then refuse, except minRank, which accepts it.
const Json* Member(const Json& object, std::string_view key)
{
    const auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

// A missing key's path is the bare key, so this serves only top-level members; nested ones go
// through RequiredIn.
const Json& Required(const Json& object, std::string_view key, std::string_view allowed)
{
    const Json* value = Member(object, key);
    if (value == nullptr) Refuse(std::string(key), "missing; this key is required and must be " + std::string(allowed));
    return *value;
}

double Integer(const Json& value, const std::string& path, const IntegerRule& rule)
{
    // A value that is not a number becomes NaN and fails the finiteness check with the same
    // message. It must also be whole and within the rule: for storyCount 3 and 3.0 pass, 3.5, 0
    // and 8 fail.
    const double v = value.is_number() ? value.get<double>() : NAN;
    if (!std::isfinite(v) || v != std::floor(v) || v < rule.low || v > rule.high) {
        Refuse(path, "must be " + std::string(rule.text) + ", got " + Shown(value));
    }
    return v;
}

double Number(const Json& value, const std::string& path, bool zeroAllowed, std::string_view allowed)
{
    const double v = value.is_number() ? value.get<double>() : NAN;
    // Negative values always fail and zero passes only with zeroAllowed, so special loads and snow
    // depth may be 0 while spans and heights may not.
    if (!std::isfinite(v) || v < 0 || (v == 0 && !zeroAllowed)) {
        Refuse(path, "must be " + std::string(allowed) + ", got " + Shown(value));
    }
    return v;
}

double Positive(const Json& value, const std::string& path)
{
    return Number(value, path, false, "a number greater than 0 (m)");
}

const Json& ArrayOf(const Json& value, const std::string& path, std::size_t count, const std::string& allowed)
{
    // The length must match exactly; a wrong-length array is reported by its count ("2 entries"),
    // anything that is not an array by its value.
    if (!value.is_array() || value.size() != count) {
        const std::string got = value.is_array() ? Counted(value.size(), "entry", "entries") : Shown(value);
        Refuse(path, "must be " + allowed + ", got " + got);
    }
    return value;
}

template <typename T, std::size_t N>
T Choose(const Json& value, const std::string& path, const std::array<Choice<T>, N>& choices)
{
    // Only a string equal to one choice's text matches; a number or any other type falls through
    // to the refusal with the full list.
    if (value.is_string()) {
        for (const auto& c : choices) {
            if (c.text == value.get_ref<const std::string&>()) return c.value;
        }
    }
    Refuse(path, "must be one of " + JoinQuoted(choices, [](const auto& c) { return c.text; }) + ", got " +
                     Shown(value));
}

template <typename Item, typename Find>
std::string_view ListItem(const Json* value, const std::string& path, std::span<const Item> list, Find find,
                          const std::string& kind, std::string_view initial)
{
    // An absent key gives the initial text; a string the list holds is returned as written, and
    // the caller copies it into the level's texts.
    if (value == nullptr) return initial;
    if (value->is_string() && find(list, value->get_ref<const std::string&>()) != nullptr) {
        return value->get_ref<const std::string&>();
    }
    std::string nearest;
    // A hint is added only for a string that NearestText finds a near list text for; other types
    // get the plain list.
    if (value->is_string()) {
        std::vector<std::string_view> texts;
        for (const Item& item : list) texts.push_back(item.text);
        if (const auto near = NearestText(texts, value->get_ref<const std::string&>())) {
            nearest = "; the nearest list text is " + Quoted(*near);
        }
    }
    Refuse(path, Shown(*value) + " is not a " + kind + nearest + "; allowed: " +
                     JoinQuoted(list, [](const Item& item) { return item.text; }));
}

LevelEntries Level(const Json* value, const std::string& path, const LevelKind& kind)
{
    // The defaults are the initial finish, the kind's initial use and a special load of "0"; an
    // absent level keeps all three, a given one overrides them key by key.
    LevelEntries level{std::string(kInitialFinish), std::string(kind.initialUse), "0"};
    if (value == nullptr) return level;
    if (!value->is_object()) {
        Refuse(path, "must be an object with the optional keys " + JoinPlain(kLevelKeys) + ", got " + Shown(*value));
    }
    RefuseUnknownKeys(*value, path, kLevelKeys);
    const std::string name(kind.name);
    level.finish = ListItem(Member(*value, "finish"), MemberPath(path, "finish"), kind.finishes, FindFinish,
                            name + " finish", kInitialFinish);
    level.use = ListItem(Member(*value, "use"), MemberPath(path, "use"), kind.uses, FindUse, name + " use",
                         kind.initialUse);
    if (const Json* load = Member(*value, "specialLoad")) {
        // The record keeps typed texts, so the checked number is turned back into text as the
        // screens would hold it.
        level.specialLoad =
            ShortestText(Number(*load, MemberPath(path, "specialLoad"), true, "a number of at least 0 (kg/m2)"));
    }
    return level;
}

std::vector<std::int16_t> Sections(const Json& object, std::string_view key, int n)
{
    std::vector<std::int16_t> rows;
    const Json* value = Member(object, key);
    // An absent key leaves the vector empty, which the request reads as keeping the initial
    // selection.
    if (value == nullptr) return rows;
    const std::string path(key);
    // A given array must hold exactly n rows, story 1 first, each checked and named by its index.
    ArrayOf(*value, path, static_cast<std::size_t>(n),
            "an array of " + Counted(n, "integer", "integers") +
                " from 1 to 42, one catalogue row per story, story 1 first");
    for (std::size_t i = 0; i < value->size(); ++i) {
        // The rule bounds each row to 1..kCatalogueRows before it is narrowed to int16_t.
        rows.push_back(static_cast<std::int16_t>(Integer((*value)[i], ElementPath(path, i), kSectionRule)));
    }
    return rows;
}

// {"drift": 200, "stiffness": 0.6, ...}: any of the design limits, the rest at their defaults.
DesignTargets Targets(const Json& value)
{
    // The allowed keys come from kDesignLimits, so a limit added to that table is accepted and
    // listed here without further change.
    std::vector<std::string_view> names;
    for (const DesignLimit& limit : kDesignLimits) names.push_back(limit.name);
    if (!value.is_object()) {
        Refuse("targets", "must be an object with any of the keys " + JoinPlain(names) + ", got " + Shown(value));
    }
    RefuseUnknownKeys(value, "targets", names);
    // Starting from the defaults, only the limits given are overwritten; a value that is not a
    // number reaches IsAcceptableLimit as NaN.
    DesignTargets targets;
    for (const DesignLimit& limit : kDesignLimits) {
        const Json* v = Member(value, limit.name);
        if (v == nullptr) continue;
        const std::string path = MemberPath("targets", limit.name);
        const double number = v->is_number() ? v->get<double>() : NAN;
        if (!IsAcceptableLimit(limit, number)) Refuse(path, "must be the " + std::string(limit.meaning) + ", got " + Shown(*v));
        // Each limit is written through the member pointer its table entry holds.
        targets.*limit.target = number;
    }
    return targets;
}

std::optional<WidthThicknessRank> MinimumRank(const Json& value)
{
    // JSON null means no minimum and gives nullopt; FD is refused as a minimum even when ParseRank
    // reads it, as is any text it does not read.
    if (value.is_null()) return std::nullopt;
    const auto rank = value.is_string() ? ParseRank(value.get_ref<const std::string&>()) : std::nullopt;
    if (!rank || *rank == WidthThicknessRank::FD) {
        Refuse("minRank", "must be \"FA\", \"FB\", \"FC\" or null (no minimum), got " + Shown(value));
    }
    return rank;
}

// A number within low..high.
double Within(const Json& value, const std::string& path, double low, double high, std::string_view allowed)
{
    const double v = value.is_number() ? value.get<double>() : NAN;
    // Both ends are inclusive: for seismicZone 0.7 and 1.0 pass, 0.69 fails; a value that is not a
    // number fails as NaN.
    if (!std::isfinite(v) || v < low || v > high) Refuse(path, "must be " + std::string(allowed) + ", got " + Shown(value));
    return v;
}

bool Flag(const Json& value, const std::string& path)
{
    // Only true or false pass; 1, 0 or the string "true" are refused.
    if (!value.is_boolean()) Refuse(path, "must be true or false, got " + Shown(value));
    return value.get<bool>();
}

// A required member of a nested object, named by its whole path when missing.
const Json& RequiredIn(const Json& object, std::string_view path, std::string_view key, std::string_view allowed)
{
    const Json* value = Member(object, key);
    if (value == nullptr) Refuse(MemberPath(path, key), "missing; this key is required and must be " + std::string(allowed));
    return *value;
}

const Json& ObjectOf(const Json& value, const std::string& path, std::span<const std::string_view> keys)
{
    // An object is required and its keys are checked before any member is read, so an unknown key
    // is named ahead of a missing one.
    if (!value.is_object()) Refuse(path, "must be an object with the keys " + JoinPlain(keys) + ", got " + Shown(value));
    RefuseUnknownKeys(value, path, keys);
    return value;
}

// The design conditions; every key optional, the defaults those of DesignConditions.
DesignConditions Conditions(const Json& doc)
{
    // Keys are read in this fixed order, not in document order. The route comes before C0 because
    // C0's lower bound is the chosen route's least C0, so C0 is judged against route "2" even when
    // it is written before "route".
    DesignConditions c;
    if (const Json* v = Member(doc, "seismicZone")) c.seismicZone = Within(*v, "seismicZone", 0.7, 1.0, "a number from 0.7 to 1.0 (Z)");
    if (const Json* v = Member(doc, "soilType")) c.soilType = static_cast<int>(Integer(*v, "soilType", kSoilRule));
    if (const Json* v = Member(doc, "route")) c.route = Choose(*v, "route", kRouteChoices);
    if (const Json* v = Member(doc, "C0")) {
        const double least = RouteOf(c.route).C0;
        c.C0 = Within(*v, "C0", least, 1.0,
                      "a number from " + ShortestText(least) + " (the least of route " + std::string(RouteOf(c.route).name) +
                          ") to 1.0");
    }
    if (const Json* v = Member(doc, "diaphragm")) c.diaphragm = Choose(*v, "diaphragm", kDiaphragmChoices);
    if (const Json* v = Member(doc, "snow")) {
        // Once snow is given, depthCm is required; unitWeight and heavySnowArea keep their
        // defaults when absent.
        const Json& snow = ObjectOf(*v, "snow", kSnowKeys);
        constexpr std::string_view kDepth = "a number of at least 0 (cm)";
        c.snow.depthCm = Number(RequiredIn(snow, "snow", "depthCm", kDepth), "snow.depthCm", true, kDepth);
        if (const Json* w = Member(snow, "unitWeight")) {
            c.snow.unitWeight = Number(*w, "snow.unitWeight", false, "a number greater than 0 (N/m2 per cm)");
        }
        if (const Json* h = Member(snow, "heavySnowArea")) c.snow.heavySnowArea = Flag(*h, "snow.heavySnowArea");
    }
    if (const Json* v = Member(doc, "wind")) {
        const Json& wind = ObjectOf(*v, "wind", kWindKeys);
        // Wind is built whole in w and assigned only after V0 (30..46) and roughness (1..4) have
        // both passed.
        WindConditions w;
        constexpr std::string_view kSpeed = "a number from 30 to 46 (m/s)";
        w.V0 = Within(RequiredIn(wind, "wind", "V0", kSpeed), "wind.V0", 30, 46, kSpeed);
        w.roughness = static_cast<int>(
            Integer(RequiredIn(wind, "wind", "roughness", kRoughnessRule.text), "wind.roughness", kRoughnessRule));
        c.wind = w;
    }
    if (const Json* v = Member(doc, "girderGrade")) c.girderGrade = Choose(*v, "girderGrade", kGirderGradeChoices);
    if (const Json* v = Member(doc, "liveLoadUnits")) c.liveLoadUnits = Choose(*v, "liveLoadUnits", kLiveLoadUnitChoices);
    return c;
}

// "calcSpans": [7.2, 6.0, 7.2], the bays from column line 0.
std::vector<double> CalcSpans(const Json& value)
{
    const std::string rule = "an array of 1 to 10 numbers greater than 0, the spans of the bays in m, the first bay first";
    // An empty array is refused like one with more than kMaxCalcSpans entries, so a calcSpans that
    // is given always holds at least one bay.
    if (!value.is_array() || value.empty() || value.size() > static_cast<std::size_t>(kMaxCalcSpans)) {
        Refuse("calcSpans", "must be " + rule + ", got " +
                                (value.is_array() ? Counted(value.size(), "entry", "entries") : Shown(value)));
    }
    std::vector<double> spans;
    // Each bay must be greater than 0 and is named by its index when it is not.
    for (std::size_t j = 0; j < value.size(); ++j) spans.push_back(Positive(value[j], ElementPath("calcSpans", j)));
    return spans;
}

CalcRequest Request(const Json& doc)
{
    // The root has the empty path, so a refusal here carries no location.
    if (!doc.is_object()) Refuse("", "the input must be one JSON object, got " + Shown(doc));
    RefuseUnknownKeys(doc, "", kTopKeys);

    CalcRequest request;
    ScreenEntries& e = request.entries;

    // storyCount is read first because n sizes storyHeights, floors and both section arrays; it is
    // kept as text, as the screen holds it.
    const int n = static_cast<int>(Integer(Required(doc, "storyCount", kStoryCountRule.text), "storyCount",
                                           kStoryCountRule));
    e.storyCount = ShortestText(n);

    const std::string heightsRule =
        "an array of " + Counted(n, "number", "numbers") + " greater than 0, the story heights in m, story 1 first";
    const Json& heights = ArrayOf(Required(doc, "storyHeights", heightsRule), "storyHeights", n, heightsRule);
    // The record counts stories from 1 and the JSON from 0: storyHeights[0] fills slot 1.
    for (int k = 1; k <= n; ++k) {
        e.storyHeights[k] = ShortestText(Positive(heights[k - 1], ElementPath("storyHeights", k - 1)));
    }

    constexpr std::string_view kSpanRule = "a number greater than 0 (m)";
    e.spanCalcDirection = ShortestText(Positive(Required(doc, "spanCalcDirection", kSpanRule), "spanCalcDirection"));
    e.spanShortDirection =
        ShortestText(Positive(Required(doc, "spanShortDirection", kSpanRule), "spanShortDirection"));
    // The short-side span count must be a whole number of at least 1, with no upper bound.
    e.shortSideSpanCount = ShortestText(Integer(Required(doc, "shortSideSpanCount", kSpanCountRule.text),
                                                "shortSideSpanCount", kSpanCountRule));

    // An absent columnBase keeps kFixedBase and an absent columnGrade leaves choice 2.
    if (const Json* base = Member(doc, "columnBase")) request.columnBaseType = Choose(*base, "columnBase", kBaseChoices);
    e.gradeChoice = 2;
    if (const Json* grade = Member(doc, "columnGrade")) e.gradeChoice = Choose(*grade, "columnGrade", kGradeChoices);

    const LevelKind roof{"roof", RoofFinishes(), RoofUses(), kInitialRoofUse};
    const LevelKind floor{"floor", FloorFinishes(), FloorUses(), kInitialFloorUse};
    // The roof sits on the top story, in slot n; floors fill slots 1..n-1. For n = 3: roof goes to
    // levels[3], floors[0] to levels[1], floors[1] to levels[2].
    e.levels[n] = Level(Member(doc, "roof"), "roof", roof);
    const Json* floors = Member(doc, "floors");
    if (floors != nullptr) {
        // A 1-story building accepts floors only as an empty array.
        const std::string rule = n == 1 ? std::string("an empty array: a 1-story building has no floors")
                                        : "an array of " + Counted(n - 1, "object", "objects") +
                                              ", one per floor, the floor on top of story 1 first";
        ArrayOf(*floors, "floors", static_cast<std::size_t>(n - 1), rule);
    }
    // With floors absent every floor takes the defaults; with it present its length has already
    // been checked to be n-1, so the index stays in range.
    for (int k = 1; k <= n - 1; ++k) {
        const Json* level = floors != nullptr ? &(*floors)[k - 1] : nullptr;
        e.levels[k] = Level(level, ElementPath("floors", k - 1), floor);
    }

    request.girderSections = Sections(doc, "girderSections", n);
    request.columnSections = Sections(doc, "columnSections", n);
    if (const Json* targets = Member(doc, "targets")) request.targets = Targets(*targets);
    if (const Json* tiers = Member(doc, "columnTiers")) {
        request.columnTiers = static_cast<int>(Integer(*tiers, "columnTiers", kTiersRule));
    }
    // minRank is set after targets, because Targets replaces the whole record and would reset it;
    // it applies whether or not targets was given.
    if (const Json* rank = Member(doc, "minRank")) request.targets.minRank = MinimumRank(*rank);
    request.conditions = Conditions(doc);
    if (const Json* spans = Member(doc, "calcSpans")) request.calcSpans = CalcSpans(*spans);
    const Json* analysis = Member(doc, "analysis");
    if (analysis != nullptr) request.analysis = Choose(*analysis, "analysis", kAnalysisChoices);
    // More than one bay forces frame analysis: an explicit "portal" is refused and a missing
    // analysis becomes frame. For calcSpans [7.2, 6.0] with no analysis the result is Frame; with
    // "portal" it is refused.
    if (request.calcSpans.size() > 1) {
        if (request.analysis == AnalysisMode::Portal && analysis != nullptr) {
            Refuse("analysis", "must be \"frame\" for a frame of " + Counted(request.calcSpans.size(), "bay", "bays") +
                                   ": the hand method (\"portal\") takes one bay only");
        }
        request.analysis = AnalysisMode::Frame;
    }
    return request;
}

}  // namespace

ParsedRequest ParseCalcRequest(std::string_view jsonText)
{
    ParsedRequest parsed;
    // Syntax faults come from the document reader and stop here, before any field is checked.
    JsonDocument doc = ReadJsonDocument(jsonText);
    if (!doc.ok) {
        parsed.error = {doc.where, doc.message};
        return parsed;
    }
    // Field faults arrive as a Refusal thrown from inside Request; any other standard exception is
    // reported without a path. ok is set only after Request returns.
    try {
        parsed.request = Request(doc.value);
        parsed.ok = true;
    } catch (const Refusal& refusal) {
        parsed.error = {refusal.path, refusal.message};
    } catch (const std::exception& e) {
        parsed.error = {"", std::string("cannot be read: ") + e.what()};
    }
    return parsed;
}

}  // namespace tavro
