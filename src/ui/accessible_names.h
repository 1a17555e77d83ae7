// What screen readers are told about a screen's controls: the name of every control that
// takes or shows a value (from its layout row, "{Label5_3} 大梁" following another control's
// text), options named by the label beside them with their frame as description, captions
// without their layout blanks, lists by their names (value_list.h), and the windows as windows
// or dialogs. Names written in the layout keep their single blanks ("７階 階高").
#pragma once

#include <QString>

#include "ui/control_table.h"

class QWidget;

namespace tavro {

// A text as a screen reader should say it: blanks that only space the layout dropped (runs
// of blanks become one, none at the ends, none between two full-width characters).
QString SpokenText(const QString& text);

// Names the window and the controls of layout, already built as its children, and lets a
// click on an option's label choose the option.
void NameControls(QWidget& window, const ScreenLayout& layout);

// Names that follow other controls' texts, brought up to date (after a screen prepared itself).
void RefreshAccessibleNames(QWidget& window);

}  // namespace tavro
