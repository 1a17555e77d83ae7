// CSV rows of checked buildings.
#include "cli/csv_output.h"

#include <array>
#include <cmath>

#include "building_file/shortest_number.h"
#include "engine/calculation.h"
#include "engine/member_checks.h"
#include "model/section_catalogue.h"

namespace tavro::cli {
namespace {

// RFC 4180 ends every record with CR LF, the last record included.
constexpr std::string_view kRecordEnd = "\r\n";
// Counted at compile time so that kStoryFields matches the two loops below, which write one value
// and one verdict for each per-story limit.
constexpr std::size_t PerStoryLimits()
{
    std::size_t count = 0;
    for (const DesignLimit& limit : kDesignLimits) count += limit.perStory ? 1 : 0;
    return count;
}

// The member columns after the story's verdicts.
constexpr std::array<std::string_view, 14> kMemberFields{
    "girderCapacityRatio",   "girderCapacityOk",       "columnCapacityRatio", "columnCapacityOk",
    "girderDeflectionMm",    "girderDeflectionSpanRatio", "girderDeflectionOk", "girderRank",
    "girderRankOk",          "columnStressRatioLong",  "columnStressRatioShort", "columnStressOk",
    "columnRank",            "columnRankOk"};

// story, girder, column, the story's values, braces, their verdicts, the members' checks,
// steelMassKg.
constexpr std::size_t kStoryFields = 3 + PerStoryLimits() + 1 + PerStoryLimits() + kMemberFields.size() + 1;

// A NaN or infinite value is written as an empty field.
std::string Number(double value) { return std::isfinite(value) ? ShortestText(value) : std::string(); }
std::string Mark(bool ok) { return ok ? "OK" : "NG"; }

// Joins the fields with commas, quoting each only where CsvField needs to, and ends the record.
std::string Record(const std::vector<std::string>& fields)
{
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) record += (i ? "," : "") + CsvField(fields[i]);
    return record += kRecordEnd;
}

// The leading fields of every row are the file, then each varied key's value in the variant's own
// order. The columns line up only if that order matches the order of the keys given to CsvHeader.
std::vector<std::string> Lead(const std::string& file, const Variant& variant)
{
    std::vector<std::string> fields{file};
    for (const auto& entry : variant) fields.push_back(ShortestText(entry.second));
    return fields;
}

}  // namespace

std::string CsvField(std::string_view text)
{
    // A field without a comma, quote, CR or LF goes out unchanged, and so does the empty field.
    // Any other field is wrapped in quotes with each inner quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted += '"';
}

std::string CsvHeader(const std::vector<std::string>& varyKeys)
{
    // The column order here has to match CsvStoryRows and kStoryFields field for field, or the
    // error rows shift.
    std::vector<std::string> fields{"file"};
    fields.insert(fields.end(), varyKeys.begin(), varyKeys.end());
    fields.insert(fields.end(), {"story", "girder", "column"});
    for (const DesignLimit& limit : kDesignLimits) {
        if (limit.perStory) fields.emplace_back(limit.name);
    }
    fields.emplace_back("braces");
    for (const DesignLimit& limit : kDesignLimits) {
        if (limit.perStory) fields.emplace_back(limit.okName);
    }
    fields.insert(fields.end(), kMemberFields.begin(), kMemberFields.end());
    fields.insert(fields.end(), {"steelMassKg", "error"});
    return Record(fields);
}

std::string CsvStoryRows(const std::string& file, const Variant& variant, const DesignState& s,
                         const DesignTargets& targets)
{
    // A refused story count still yields one row, the error row, so the building keeps its place
    // in the output.
    if (!HasValidStoryCount(s)) return CsvErrorRow(file, variant, "storyCount: the calculation refused the story count");
    const DesignJudgement j = JudgeDesign(s, targets);
    std::string rows;
    // Rows run from the top story down, and j.stories is indexed by the story number itself.
    for (int k = s.storyCount; k >= 1; --k) {
        const StoryJudgement& story = j.stories[static_cast<std::size_t>(k)];
        std::vector<std::string> fields = Lead(file, variant);
        fields.insert(fields.end(), {std::to_string(k), std::string(GirderDesignation(s.girderSectionIndex[k])),
                                     std::string(ColumnDesignation(s.columnSectionIndex[k]))});
        for (const DesignLimit& limit : kDesignLimits) {
            // When a limit does not apply to story k, both its value here and its verdict below
            // are left empty.
            if (limit.perStory) fields.push_back(limit.applies(s, k) ? Number(limit.value(s, k)) : "");
        }
        fields.push_back(Number(s.lateralBraceCount[k]));
        for (const DesignLimit& limit : kDesignLimits) {
            // story.*limit.ok reads the verdict through the limit's pointer to a member of
            // StoryJudgement.
            if (limit.perStory) fields.push_back(limit.applies(s, k) ? Mark(story.*limit.ok) : "");
        }
        // The final empty string fills the error column.
        fields.insert(fields.end(),
                      {Number(story.girderCapacity.ratio), Mark(story.girderCapacity.ok), Number(story.columnCapacity.ratio),
                       Mark(story.columnCapacity.ok), Number(story.girderDeflection.deflectionMm),
                       Number(story.girderDeflection.spanRatio), Mark(story.deflectionOk),
                       std::string(RankText(story.girderRank.rank)), Mark(story.girderRank.ok),
                       Number(story.columnStress.ratioLong), Number(story.columnStress.ratioShort),
                       Mark(story.columnStress.ok), std::string(RankText(story.columnRank.rank)),
                       Mark(story.columnRank.ok), Number(StorySteelMassKg(s, k)), ""});
        rows += Record(fields);
    }
    return rows;
}

std::string CsvErrorRow(const std::string& file, const Variant& variant, const std::string& error)
{
    std::vector<std::string> fields = Lead(file, variant);
    // Fills every field between the lead and the error with empty text. With two per-story limits
    // that is 3 + 2 + 1 + 2 + 14 + 1 = 23 fields, so the error lands in the header's last column.
    fields.resize(fields.size() + kStoryFields);
    fields.push_back(error);
    return Record(fields);
}

}  // namespace tavro::cli
