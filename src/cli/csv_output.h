// The calculator's --csv: one row per building (or variant) and story, RFC 4180 (fields
// quoted where they hold a comma, quote or line break; CRLF between records), UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/vary_option.h"
#include "engine/design_judgement.h"
#include "model/design_state.h"

namespace tavro::cli {

// The field as RFC 4180 writes it.
std::string CsvField(std::string_view text);

// file, one column per varied key, story, girder, column, each limit's value (drift,
// stiffness, strength), braces, their verdicts (driftOk, ...), girderCapacityRatio,
// girderCapacityOk, columnCapacityRatio, columnCapacityOk, girderDeflectionMm,
// girderDeflectionSpanRatio, girderDeflectionOk, girderRank, girderRankOk,
// columnStressRatioLong, columnStressRatioShort, columnStressOk, columnRank, columnRankOk,
// steelMassKg, error.
std::string CsvHeader(const std::vector<std::string>& varyKeys);

// The stories of a checked building, top story first.
std::string CsvStoryRows(const std::string& file, const Variant& variant, const DesignState& state,
                         const DesignTargets& targets);

// One row for a building that could not be calculated: the error in its last field.
std::string CsvErrorRow(const std::string& file, const Variant& variant, const std::string& error);

}  // namespace tavro::cli
