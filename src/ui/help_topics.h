// The help page of each screen: what F1 opens on it (and the result screen's "ヘルプ").
#pragma once

#include <QString>

namespace tavro {

struct HelpTopic {
    const char* screen;  // screen name, "Form3"
    const char* page;    // page of the help file, "result.html"
};

// Every screen and dialog of the program with its page.
inline constexpr HelpTopic kHelpTopics[] = {
    {"s_k9", "start.html"},           {"h_text", "start.html"},       {"Form1", "scale_input.html"},
    {"Form4", "scale_input.html"},    {"Form2", "load_input.html"},   {"Form3", "result.html"},
    {"s_limits", "optimise.html"},    {"s_prt", "sheet.html"},        {"s_txt", "sheet.html"},
    {"s_txt2", "sheet.html"},         {"s_conditions", "conditions.html"},
};

// The page of the screen of that name; the contents page for a screen the table lacks.
QString HelpPageOf(const QString& screen);

}  // namespace tavro
