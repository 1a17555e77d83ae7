// The start screen s_k9 and its three states (first start, return, finished). Other
// screens put it into a state with these calls before they show it.
#pragma once

#include <QString>

namespace tavro {

struct AppContext;

inline const QString kRecalculateCaption = QStringLiteral("再計算");

// OK reads "再計算" (after "終 了" on the scale screen or "計算中止" on the load screen).
void SetStartReturnState(AppContext& context);

// OK hidden, the closing note shown (after "終了" on the result screen).
void SetStartFinishedState(AppContext& context);

}  // namespace tavro
