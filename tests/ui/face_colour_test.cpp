// Buttons and drop-down lists show exactly the colours of their layout rows: drawn as the
// user sees them, the colour most of a control's face shows is the row's RGB. Pressed,
// focused or opened, they look different from at rest.
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QPushButton>

#include "screen_test_fixture.h"
#include "ui/screen.h"

namespace tavro::test {
namespace {

// The grab renders the control as it appears on screen, and the RGB32 conversion gives every
// control one pixel format, so pixel values from different controls compare directly.
QImage Drawn(QWidget& control) { return control.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The colour most pixels of the picture have.
QColor MostCommonColour(const QImage& picture)
{
    // Counts how many pixels have each RGB value; text and border pixels are fewer than the
    // face's, so the face colour wins.
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        // Masking with 0xFFFFFF drops the alpha byte, so the same colour is counted once whatever
        // its alpha.
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y) & 0xFFFFFF];
    }
    QRgb best = 0;
    // Starting below any real count lets the first entry win. On a zero-sized picture no pixel is
    // counted, so best stays 0 and black is returned. With face 90, border 8 and text 2 pixels,
    // the face is returned. On a tie, the strict > keeps whichever colour the hash yields first.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    // QColor built from a QRgb is opaque, so it compares equal to the opaque colour built from the
    // row.
    return QColor(best);
}

// Gives the failure message readable components, e.g. "192,192,255".
std::string Name(const QColor& c)
{
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
}

// Only rows that set a back colour and are buttons or either kind of combo are checked; other
// kinds and rows without a colour are skipped.
bool HasFace(const ControlSpec& row)
{
    return row.back && (row.kind == ControlKind::Button || row.kind == ControlKind::ListCombo ||
                        row.kind == ControlKind::EditCombo);
}

// Runs once for each screen name from AllScreenNames.
class FaceColourTest : public ScreenTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FaceColourTest, ButtonsAndListsShowTheirRowColours)
{
    const QString screenName = QString::fromStdString(GetParam());
    Screen* screen = context->screens.Get(screenName);
    ASSERT_NE(screen, nullptr);
    for (const ControlSpec& row : screen->layout().controls) {
        QWidget* control = screen->Control(row.name);
        // A face row whose control the screen did not create is passed over, not failed.
        if (!HasFace(row) || control == nullptr) continue;
        // An empty combo gets one item before it is drawn; combos that already have items are left
        // unchanged.
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->count() == 0) combo->addItem("H-200x100");
        control->show();
        const QColor given(row.back->r, row.back->g, row.back->b);
        // The test passes only if the face's own colour covers more pixels than any other colour
        // in the picture.
        const QColor shown = MostCommonColour(Drawn(*control));
        EXPECT_EQ(shown, given) << GetParam() << " " << row.name << ": shows " << Name(shown) << ", given "
                                << Name(given);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, FaceColourTest, ::testing::ValuesIn(AllScreenNames()), ScreenTestName);

class FaceStateTest : public ScreenTest {};

// A state the user must be able to see: the control drawn in it differs from at rest.
TEST_F(FaceStateTest, PressedFocusedAndOpenControlsLookDifferent)
{
    // enter puts the control into the state and leave takes it out again, so a later case on the
    // same control starts at rest.
    struct Case {
        const char* what;
        QString screen;
        QString control;
        std::function<void(QWidget&)> enter;
        std::function<void(QWidget&)> leave;
    };
    // Only the Command1 cases use these lambdas, and the cast relies on that control being a
    // QPushButton; open and close likewise rely on Combo2_6 being a QComboBox.
    const auto press = [](QWidget& w) { static_cast<QPushButton&>(w).setDown(true); };
    const auto release = [](QWidget& w) { static_cast<QPushButton&>(w).setDown(false); };
    const auto focus = [](QWidget& w) {
        w.setFocus(Qt::TabFocusReason);
        // Focus can fail to arrive, for example when the window is not active; this check then
        // reports that as the cause.
        EXPECT_TRUE(w.hasFocus()) << w.objectName().toStdString() << " took no focus";
    };
    const auto unfocus = [](QWidget& w) { w.clearFocus(); };
    const auto open = [](QWidget& w) { static_cast<QComboBox&>(w).showPopup(); };
    const auto close = [](QWidget& w) { static_cast<QComboBox&>(w).hidePopup(); };
    const std::vector<Case> cases = {
        {"pressed button", screens::kScaleInput, "Command1", press, release},
        {"focused button", screens::kScaleInput, "Command1", focus, unfocus},
        {"focused list", screens::kLoadInput, "Combo1_6", focus, unfocus},
        {"open list", screens::kLoadInput, "Combo2_6", open, close},
    };
    for (const Case& c : cases) {
        Screen* screen = context->screens.Get(c.screen);
        ASSERT_NE(screen, nullptr);
        QWidget* control = screen->Control(c.control);
        ASSERT_NE(control, nullptr) << c.what;
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->count() == 0) combo->addItem("事務所");
        screen->show();
        // The screen is shown, made active and settled before drawing, so the at-rest picture
        // matches what the user sees.
        MakeActive(screen);
        Settle();
        control->show();  // after the activation, which may hide rows
        const QImage atRest = Drawn(*control);
        c.enter(*control);
        Settle();
        const QImage changed = Drawn(*control);
        // The state is left before the comparison, so a failed expectation does not leave the
        // button down or the popup open.
        c.leave(*control);
        Settle();
        // The two images are compared pixel by pixel; one differing pixel is enough to pass.
        EXPECT_NE(changed, atRest) << c.what << " looks as at rest";
    }
}

}  // namespace
}  // namespace tavro::test
