// The screen rules on two small test screens: states, activation, close refusal, keys,
// fonts, fault rule and the registry's placeholder rule.
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "screen_test_fixture.h"
#include "ui/fault_rule.h"
#include "ui/fonts.h"
#include "ui/screen_registry.h"

namespace tavro::test {
namespace {

// Counts OnActivate calls across every probe screen instance, while each screen's own counter
// counts its own calls.
int gActivations = 0;

// Builds a small test layout in layout units, 15 to a pixel. The 3000 by 1500 client area becomes
// 200 by 100 pixels, and Stop at (1500, 600, 1500, 300) becomes (100, 40, 100, 20).
ScreenLayout ProbeLayout(const std::string& name)
{
    ScreenLayout s{.name = name, .caption = " probe", .clientWidth = 3000, .clientHeight = 1500};
    s.controls = {
        {.name = "Label1", .kind = ControlKind::Label, .caption = "見出し", .rect = {0, 0, 1500, 300},
         .font = {.face = "ＭＳ Ｐ明朝", .points = 12}},
        {.name = "Text1_1", .kind = ControlKind::TextBox, .rect = {0, 300, 1500, 300}},
        {.name = "Go", .kind = ControlKind::Button, .caption = "進む", .rect = {0, 600, 1500, 300}},
        {.name = "Stop", .kind = ControlKind::Button, .caption = "止める", .rect = {1500, 600, 1500, 300}},
    };
    s.tabOrder = {"Text1_1", "Go", "Stop"};
    // Enter presses Go and Esc presses Stop unless a button has the focus; the key test checks
    // both cases.
    s.defaultButton = "Go";
    s.cancelButton = "Stop";
    return s;
}

// A test screen that records its last pressed button in the dynamic property "pressed" and counts
// its activations.
class ProbeScreen : public Screen {
public:
    ProbeScreen(AppContext& context, const std::string& name) : Screen(context, ProbeLayout(name))
    {
        OnClick("Go", [this] { setProperty("pressed", QStringLiteral("Go")); });
        OnClick("Stop", [this] { setProperty("pressed", QStringLiteral("Stop")); });
    }
    void OnActivate() override
    {
        ++activations;
        ++gActivations;
    }
    int activations = 0;
};

// Two distinct final types, so each name is registered with its own factory.
struct ProbeA final : ProbeScreen {
    explicit ProbeA(AppContext& c) : ProbeScreen(c, "ProbeA") {}
};
struct ProbeB final : ProbeScreen {
    explicit ProbeB(AppContext& c) : ProbeScreen(c, "ProbeB") {}
};

TAVRO_REGISTER_SCREEN(ProbeA, "ProbeA", ScreenPriority::Real)
TAVRO_REGISTER_SCREEN(ProbeB, "ProbeB", ScreenPriority::Real)

const QString kA = QStringLiteral("ProbeA");
const QString kB = QStringLiteral("ProbeB");

// Looks a loaded screen up by name and casts it without a check. It is valid only for the two
// probe names, whose factories make ProbeScreen objects.
ProbeScreen* Probe(AppContext& context, const QString& name)
{
    return static_cast<ProbeScreen*>(context.screens.Find(name));
}

using ScreenFrameworkTest = ScreenTest;

// Asking for a control loads its screen without showing it. Hiding keeps the entered text, and
// unloading throws it away, so the next lookup loads a new, empty screen.
TEST_F(ScreenFrameworkTest, ReferringLoadsHidingKeepsUnloadingDiscards)
{
    EXPECT_FALSE(context->screens.IsLoaded(kA));
    auto* box = context->screens.Control<QLineEdit>(kA, QStringLiteral("Text1_1"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(context->screens.IsLoaded(kA));
    EXPECT_FALSE(Shown(kA));

    context->screens.Show(kA);
    box->setText(QStringLiteral("3.5"));
    context->screens.Hide(kA);
    EXPECT_FALSE(Shown(kA));
    EXPECT_EQ(Control<QLineEdit>(kA, QStringLiteral("Text1_1"))->text(), QStringLiteral("3.5"));

    context->screens.Unload(kA);
    EXPECT_FALSE(context->screens.IsLoaded(kA));
    EXPECT_EQ(context->screens.Control<QLineEdit>(kA, QStringLiteral("Text1_1"))->text(), QString());
    // A name that has no registered screen gives null rather than loading anything.
    EXPECT_EQ(context->screens.Get(QStringLiteral("NoSuchScreen")), nullptr);
}

TEST_F(ScreenFrameworkTest, ActivationOnShowAndOnReturnButNotAfterAMessageBox)
{
    context->screens.Show(kA);
    EXPECT_EQ(Probe(*context, kA)->activations, 1);
    // Showing the screen that is already active does not run OnActivate a second time.
    context->screens.Show(kA);  // already the active screen
    EXPECT_EQ(Probe(*context, kA)->activations, 1);

    // A message box over the screen, then the window becomes active again: no activation.
    Probe(*context, kA)->ShowMessage(QStringLiteral("c"), QStringLiteral("t"), MessageIcon::Question);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(Probe(*context, kA), &activate);
    EXPECT_EQ(Probe(*context, kA)->activations, 1);

    // B opened over A (modeless); the user clicks back into A: A activates.
    context->screens.Show(kB);
    EXPECT_EQ(Probe(*context, kB)->activations, 1);
    QApplication::sendEvent(Probe(*context, kA), &activate);
    EXPECT_EQ(Probe(*context, kA)->activations, 2);
    EXPECT_EQ(context->screens.lastActive(), kA);

    // Back to B, then B is unloaded by the program: A, still on view, comes forward.
    QApplication::sendEvent(Probe(*context, kB), &activate);
    EXPECT_EQ(Probe(*context, kB)->activations, 2);
    // Unloading the active screen B brings A, which is still shown, forward and runs its
    // OnActivate, making the third activation.
    context->screens.Unload(kB);
    EXPECT_EQ(Probe(*context, kA)->activations, 3);

    // A hidden screen does not activate on a late window event.
    context->screens.Hide(kA);
    QApplication::sendEvent(Probe(*context, kA), &activate);
    EXPECT_EQ(Probe(*context, kA)->activations, 3);
}

// While B is shown modal, a window event on A does not activate A, and B stays the last active
// screen.
TEST_F(ScreenFrameworkTest, WhileAModalScreenIsUpNoOtherScreenActivates)
{
    context->screens.Show(kA);
    context->screens.ShowModal(kB);
    ASSERT_EQ(modal.shown, std::vector<QString>{kB});
    EXPECT_EQ(Probe(*context, kB)->windowModality(), Qt::ApplicationModal);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(Probe(*context, kA), &activate);
    EXPECT_EQ(Probe(*context, kA)->activations, 1);
    EXPECT_EQ(context->screens.lastActive(), kB);

    // Shown modeless later, the same screen is modeless again.
    context->screens.Hide(kB);
    context->screens.Show(kB);
    EXPECT_EQ(Probe(*context, kB)->windowModality(), Qt::NonModal);
}

// Uses its own AppContext with a runner that really blocks. ShowModal runs a nested event loop, so
// the zero-delay timer fires inside it, finds B shown and unloads it, which lets ShowModal return.
TEST_F(ScreenFrameworkTest, RealModalShowBlocksUntilTheScreenIsHidden)
{
    EventLoopModalRunner blocking;
    AppContext own(Platform{.messages = &messages}, blocking);
    own.screens.Show(kA);
    bool hiddenByTimer = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(own.screens.IsShown(kB));
        hiddenByTimer = true;
        own.screens.Unload(kB);
    });
    own.screens.ShowModal(kB);  // returns only after the timer unloaded B
    EXPECT_TRUE(hiddenByTimer);
    EXPECT_FALSE(own.screens.IsLoaded(kB));
}

TEST_F(ScreenFrameworkTest, CloseByTheWindowFrameIsRefusedWithTheMessage)
{
    context->screens.Show(kA);
    Control<QLineEdit>(kA, QStringLiteral("Text1_1"))->setText(QStringLiteral("abc"));
    // A close through the window frame is refused with a message, and the screen stays shown with
    // its text kept.
    FrameClose(kA);
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0], (ShownMessage{QStringLiteral("tavro_k9"), QStringLiteral("どの画面でも[終了]で閉じます"),
                                             MessageIcon::None}));
    EXPECT_TRUE(Shown(kA));
    EXPECT_EQ(Control<QLineEdit>(kA, QStringLiteral("Text1_1"))->text(), QStringLiteral("abc"));

    // The program's own close goes ahead without a word.
    Probe(*context, kA)->close();
    EXPECT_FALSE(Shown(kA));
    EXPECT_EQ(messages.log.size(), 1u);
}

TEST_F(ScreenFrameworkTest, EnterPressesTheDefaultButtonEscTheCancelButton)
{
    struct Case {
        const char* focus;
        Qt::Key key;
        const char* pressed;
    };
    const Case cases[] = {
        {"Text1_1", Qt::Key_Return, "Go"},
        {"Text1_1", Qt::Key_Enter, "Go"},
        {"Stop", Qt::Key_Return, "Stop"},  // a focused button presses itself
        {"Text1_1", Qt::Key_Escape, "Stop"},
        {"Go", Qt::Key_Escape, "Stop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " key " + std::to_string(c.key));
        // Unloading and showing the screen again for each case gives a new screen with no
        // "pressed" property left over from the case before.
        context->screens.Unload(kA);
        context->screens.Show(kA);
        Control(kA, QString::fromLatin1(c.focus))->setFocus();
        Key(kA, c.key);
        EXPECT_EQ(Probe(*context, kA)->property("pressed").toString(), QString::fromLatin1(c.pressed));
    }
}

// Design-time face names are mapped to installed faces. An empty or unknown face falls back to
// IPAPGothic. QFontInfo reports the face actually resolved, so these checks also need the mapped
// faces to be installed.
TEST_F(ScreenFrameworkTest, DesignFacesMapToInstalledJapaneseFaces)
{
    struct Case {
        const char* design;
        const char* installed;
    };
    const Case cases[] = {{"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ 明朝", "IPAMincho"},
                          {"ＭＳ Ｐ明朝", "IPAPMincho"},   {"", "IPAPGothic"},            {"Arial", "IPAPGothic"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        EXPECT_EQ(MapFontFace(c.design), QString::fromUtf8(c.installed));
        const QFont font = MakeFont({.face = c.design, .points = 12}, {});
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(c.installed));
    }
    context->screens.Show(kA);
    // Label1 asks for the proportional Mincho face and gets IPAPMincho, while Go sets no font and
    // gets the default IPAPGothic.
    EXPECT_EQ(QFontInfo(Control(kA, QStringLiteral("Label1"))->font()).family(), QStringLiteral("IPAPMincho"));
    EXPECT_EQ(QFontInfo(Control(kA, QStringLiteral("Go"))->font()).family(), QStringLiteral("IPAPGothic"));
}

TEST_F(ScreenFrameworkTest, LayoutUnitsAreFifteenToAPixel)
{
    context->screens.Show(kA);
    EXPECT_EQ(LoadedScreen(kA)->size(), QSize(200, 100));
    EXPECT_EQ(Control(kA, QStringLiteral("Stop"))->geometry(), QRect(100, 40, 100, 20));
}

TEST_F(ScreenFrameworkTest, AFaultingStepIsSkippedAndTheNextRuns)
{
    std::vector<int> ran;
    // The second step throws. RunSteps drops that step and goes on, so steps 1 and 3 both run.
    RunSteps({[&] { ran.push_back(1); }, [&] { throw std::out_of_range("index"); }, [&] { ran.push_back(3); }});
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

// Whichever order the two registrations come in, a Real factory wins over a Placeholder one for
// the same name. Each lookup below calls the real factory, so made ends at 2.
TEST(ScreenRegistryTest, ARealScreenReplacesAPlaceholderWhicheverRegistersFirst)
{
    // Returns no screen. Only the call counts are checked, so neither factory needs to build
    // anything.
    const ScreenFactory none = [](AppContext&) { return std::unique_ptr<Screen>(); };
    int made = 0;
    const ScreenFactory real = [&made](AppContext&) {
        ++made;
        return std::unique_ptr<Screen>();
    };
    RegisterScreen(QStringLiteral("PlaceholderFirst"), none, ScreenPriority::Placeholder);
    RegisterScreen(QStringLiteral("PlaceholderFirst"), real, ScreenPriority::Real);
    RegisterScreen(QStringLiteral("RealFirst"), real, ScreenPriority::Real);
    RegisterScreen(QStringLiteral("RealFirst"), none, ScreenPriority::Placeholder);
    RecordingMessageBoxes m;
    ImmediateModalRunner r;
    AppContext c(Platform{.messages = &m}, r);
    FindScreenFactory(QStringLiteral("PlaceholderFirst"))(c);
    FindScreenFactory(QStringLiteral("RealFirst"))(c);
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace tavro::test
