// Texts fitted to their controls. The installed Japanese faces are wider than the faces the
// layouts were drawn for; where a control's text does not fit the box its layout row gives,
// the control's font steps down in size, a quarter point at a time, until the text fits.
// Positions and sizes never change, and the designed size is tried first at every new text.
// What fits means follows how each kind of control draws its text:
//   labels, buttons      wrapped lines, broken at blanks or between full-width characters,
//                        never inside a run of half-width characters (a word, a number);
//                        every line within the width, all lines within the height
//   text boxes           one line within the box's text area: a whole-text box draws its
//                        text itself unless it is being typed in (see whole_text_box.h);
//                        other line edits short enough that they do not scroll it (a
//                        scrolled box hides its first digits)
//   drop-down lists      one line; the trailing blanks that pad a designation count nothing
//   multi-line texts     every line whole and every line on view, so no scroll bar comes up
//   frames               the title within the frame
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace tavro {

// The font steps down no further than this share of the designed size.
inline constexpr double kSmallestFitShare = 0.5;
inline constexpr double kFitStepPoints = 0.25;

// From now on the control's text is kept fitted; the font the control has now is the
// designed one. Call it after the control has its geometry and font.
void KeepTextFitted(QWidget& control);

// Whether control, drawn in font, shows text whole by the rule of its kind. Controls that
// show no text always fit.
bool TextFits(const QWidget& control, const QFont& font, const QString& text);

// The designed font where text fits in it; otherwise the largest quarter-point step down
// that fits, or the smallest size allowed when none does.
QFont FittedFont(const QWidget& control, const QFont& designed, const QString& text);

}  // namespace tavro
