// The layout table of a screen: one row per control, as the screen's design gives it.
//
// How to declare a screen's layout:
//   ScreenLayout MyLayout() {
//       ScreenLayout s{.name = "Form9", .caption = " TAVRO-K9 ...", .clientWidth = 4140,
//                      .clientHeight = 2805, .back = Rgb{192, 192, 255}};
//       s.controls = {
//           {.name = "Label1", .kind = ControlKind::Label, .caption = " 階数",
//            .rect = {360, 2205, 615, 285}, .back = Rgb{128, 255, 255}},
//           {.name = "Command1", .kind = ControlKind::Button, .caption = "計 算", ...},
//       };
//       s.tabOrder = {"Command1", ...};
//       s.defaultButton = "Command1";  // Enter
//       s.cancelButton = "Command2";   // Esc
//       return s;
//   }
// Control array item Text1(3) is named "Text1_3" (ArrayName() builds it); loops may append
// rows for arrays. Positions and sizes are layout units (1/1440 inch: 15 units = 1 pixel
// at 96 dpi); a Line's rect holds its two end points (x1, y1, x2, y2) instead.
// Controls inside a frame name it in .parent and count their position from the frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavro {

enum class ControlKind {
    Label,          // static text; wraps at blanks within its width
    Button,         // command button; caption wraps at blanks within its width
    TextBox,        // single-line text box
    MultiLineText,  // multi-line text; caption lines separated by '\n'
    EditCombo,      // combo box with an edit field
    ListCombo,      // drop-down list, no free text
    Option,         // option (radio) button; exclusive among those of the same frame
    Frame,          // frame with a caption, holding options and labels
    Line,           // straight horizontal or vertical line
    Picture,        // picture box
};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

struct FontSpec {
    std::string face;   // Windows face name as designed; empty = the screen's face
    double points = 0;  // 0 = the screen's size
    bool bold = false;
    bool italic = false;
};

struct UnitRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ControlSpec {
    std::string name;  // objectName
    ControlKind kind = ControlKind::Label;
    std::string caption;  // caption or initial text
    UnitRect rect;
    std::optional<Rgb> back;  // none = the screen's background (labels) or the toolkit's
    std::optional<Rgb> fore;  // none = the screen's text colour
    FontSpec font;
    bool visible = true;
    bool transparent = false;  // labels: no background of their own
    bool readOnly = false;     // text boxes
    bool border = true;        // text boxes
    bool selected = false;     // options: initially selected
    int lineWidth = 1;         // lines: thickness in pixels
    std::string parent;        // name of the frame holding the control; empty = the window
    // What a screen reader names the control by: the words a sighted user reads beside it,
    // "{Label5_3} 大梁" taking the current text of another control. Empty: a button's own
    // caption; other controls that take or show a value need one.
    std::string accessibleName;
    std::string buddy;         // options: the label beside it, which names it and chooses it when clicked
};

struct ScreenLayout {
    std::string name;     // screen name, e.g. "Form1"
    std::string caption;  // window caption
    int clientWidth = 0;  // layout units
    int clientHeight = 0;
    Rgb back{192, 192, 192};
    std::optional<Rgb> fore;
    FontSpec font;  // empty face = IPAPGothic (the Japanese stand-in of the system face)
    std::vector<ControlSpec> controls;
    std::vector<std::string> tabOrder;  // controls that take the focus by Tab, in order
    std::string defaultButton;          // Enter presses it (when the focus is on no other button)
    std::string cancelButton;           // Esc presses it
    bool dialog = false;                // reported to screen readers as a dialog, else as a window
};

// "Text1" item 3 -> "Text1_3".
inline std::string ArrayName(const std::string& base, int item) { return base + "_" + std::to_string(item); }

}  // namespace tavro
