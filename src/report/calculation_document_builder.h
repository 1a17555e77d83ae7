// The calculation document of a record: every step from the inputs to the judgement in the
// order a reviewer checks it, with the numbers of the record rounded as the document states.
#pragma once

#include <string>

#include "engine/calculation_record.h"
#include "report/calculation_document.h"

namespace tavro {

struct DocumentSettings {
    DocumentUnits units = DocumentUnits::Tonne;
    std::string program;       // "TAVRO-K9 Ver.4.01"
    std::string buildingFile;  // the file's name; empty: not saved
    std::string date;          // "2026-12-13"
};

inline constexpr char kUnsavedBuilding[] = "（未保存）";

// The chapters, in this order: 設計概要, 設計条件, 荷重と地震力, 設計用応力, 断面算定, 検定,
// 鋼材量, 架構解析 (when the frame could be analysed). A record of no stories gives the title and
// a note only.
CalculationDocument BuildCalculationDocument(const CalculationRecord& record, const DocumentSettings& settings);

// The chapter headings as the document prints them, in order.
const std::vector<std::string>& DocumentChapterHeadings();

// "RF" for the roof (level n), "2F" for level 1 and so on; stories are "1階" .. "n階".
std::string DocumentLevelLabel(int level, int storyCount);
std::string DocumentStoryLabel(int story);

}  // namespace tavro
