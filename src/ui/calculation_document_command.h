// "計算書" on the result screen: the print preview of the calculation document for the
// building on screen (its rows and limits), from which it is printed or saved as a PDF.
#pragma once

#include <QString>
#include <functional>

#include "engine/design_judgement.h"
#include "report/calculation_document.h"

class QWidget;

namespace tavro {

struct AppContext;

// The command's name on the result screen.
inline constexpr const char* kDocumentCommand = "CommandDocument";

// "計算書_4階.pdf"
QString DefaultDocumentFileName(int storyCount);

// The document of the state's rows as they now stand, checked afresh, judged against limits.
CalculationDocument DocumentOfScreen(AppContext& context, const DesignTargets& limits, DocumentUnits units);

// Opens the preview over parent (in t and the Gothic face); "PDF保存" proposes
// DefaultDocumentFileName in the report folder and tells saved the path of each PDF written;
// F1 in it opens the help's page of the document. Nothing happens without a preview service.
void OpenCalculationDocument(AppContext& context, QWidget* parent, const DesignTargets& limits,
                             std::function<void(const QString&)> saved = {});

}  // namespace tavro
