// Helpers the chapters of the calculation document share: blocks, cells and numbers.
#pragma once

#include <string>
#include <vector>

#include "engine/calculation_record.h"
#include "report/calculation_document.h"
#include "report/document_numbers.h"

namespace tavro::document {

class Writer {
public:
    Writer(CalculationDocument& document, DocumentUnits units) : document_(document), units_(units) {}

    void Heading(int level, std::string text) { document_.blocks.push_back(DocHeading{level, std::move(text)}); }
    void Body(std::string text) { Paragraph(ParagraphStyle::Body, std::move(text)); }
    void Formula(std::string text) { Paragraph(ParagraphStyle::Formula, std::move(text)); }
    void Note(std::string text) { Paragraph(ParagraphStyle::Note, std::move(text)); }
    void Add(DocBlock block) { document_.blocks.push_back(std::move(block)); }

    std::string N(double value, Quantity quantity) const { return Number(value, quantity, units_); }
    DocCell C(double value, Quantity quantity, bool missed = false) const { return {N(value, quantity), missed}; }
    std::string U(const std::string& title, Quantity quantity) const { return WithUnit(title, quantity, units_); }
    std::string Unit(Quantity quantity) const { return UnitName(quantity, units_); }
    DocumentUnits units() const { return units_; }
    bool si() const { return units_ == DocumentUnits::Si; }

private:
    void Paragraph(ParagraphStyle style, std::string text)
    {
        document_.blocks.push_back(DocParagraph{style, std::move(text)});
    }

    CalculationDocument& document_;
    DocumentUnits units_;
};

inline DocCell T(std::string text, bool missed = false) { return {std::move(text), missed}; }

// The design conditions with their sources (in the chapter of the conditions).
void WriteConditionSources(Writer& w, const CalculationRecord& record);

// The chapters after the summary and the conditions.
void WriteLoads(Writer& w, const CalculationRecord& record);
void WriteMoments(Writer& w, const CalculationRecord& record);
void WriteSections(Writer& w, const CalculationRecord& record);
void WriteChecks(Writer& w, const CalculationRecord& record);
// The member checks of the rows checked: column stresses, girder deflection, width-thickness ranks.
void WriteMemberChecks(Writer& w, const CalculationRecord& record);

std::string OkText(bool ok);

// The column grade as every chapter names it; an unknown grade says which F each check takes.
std::string ColumnGradeText(const RecordConditions& conditions);
// A count the entries may give as a decimal: "3" for 3.0, otherwise the number as entered.
std::string CountText(double count);
// "M" in the tonne units the empirical formulas were set up in; "(M / g)" in SI, g = 9.80665 kN/t.
std::string TonneMoment(const Writer& w, const std::string& symbol);

}  // namespace tavro::document
