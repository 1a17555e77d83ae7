// Scale input screen Form1: story count, story heights, spacings, span count, column base
// and steel grade. It empties itself on every activation.
#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <utility>

#include "engine/lenient_number.h"
#include "platform/file_dialogs.h"
#include "platform/report_folder.h"
#include "ui/app_context.h"
#include "ui/building_files.h"
#include "ui/conditions_screen.h"
#include "ui/fault_rule.h"
#include "ui/scale_input.h"
#include "ui/screen.h"
#include "ui/screen_names.h"
#include "ui/screen_registry.h"
#include "ui/start_screen.h"

namespace tavro {
namespace {

const QString kHowToEnter = QStringLiteral("数値の入力方法");
const QString kMissingData = QStringLiteral("未入力のデータがあります。");
const QString kAfterTyping = QStringLiteral("数値入力後 [Enter]キー又は[Tab]キーです。");
const QString kJustEnter = QStringLiteral("不明なら[Enter]だけでＯＫ");
const QString kCountFirst = QStringLiteral("階数からデータを入力して下さい。");
const QString kPressReenter = QStringLiteral("[再入力]ボタンを押して下さい。");
// Item texts of the story-count combo from 7 down to 1: index 0 is seven stories, and the count is
// read from the text, not from the index.
const QString kTopStoryItems[] = {"7", "6", "5", "4", "3", "2", "1"};

QString Name(const char* base, int item) { return QString::fromStdString(ArrayName(base, item)); }
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The one local file a drag carries, if that is what it carries.
std::optional<QString> DraggedFile(const QEvent* event)
{
    // The cast is sound only because TakeFileDrop passes nothing but DragEnter, DragMove and Drop
    // events, whose Qt classes all derive from QDropEvent.
    const QMimeData* data = static_cast<const QDropEvent*>(event)->mimeData();
    // Several files, or one that is not a local file, are not taken, so the drag goes on as Qt
    // would handle it otherwise.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) {
        return std::nullopt;
    }
    return data->urls().front().toLocalFile();
}

class ScaleInputScreen final : public Screen {
public:
    explicit ScaleInputScreen(AppContext& context) : Screen(context, ScaleInputLayout())
    {
        // QComboBox::activated fires only on a user's choice, so the setCurrentIndex in
        // ShowOpenedBuilding does not also run ChooseStoryCount.
        auto* combo = Control<QComboBox>(QStringLiteral("Combo1"));
        if (combo) {
            QObject::connect(combo, &QComboBox::activated, this, [this](int index) { ChooseStoryCount(index); });
        }
        for (int i = 1; i <= kSpanCountItem; ++i) {
            // Each box is watched so that Enter in it can move the focus on.
            if (QWidget* box = Control(Name("Text1", i))) box->installEventFilter(this);
        }
        if (QWidget* calc = Control(QStringLiteral("Command1"))) calc->installEventFilter(this);
        // A building file dropped anywhere on the screen, its boxes included, is opened.
        setAcceptDrops(true);
        // Every child is watched as well, so a drag arriving over any box or label reaches
        // TakeFileDrop before the child handles it.
        for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

        OnClick("Command1", [this] { CheckAndHandOver(); });
        OnClick("Command2", [this] {
            AppContext& ctx = this->context();
            // The opened building is dropped before Form1 is unloaded, so a later Form1 does not
            // show it again.
            ctx.openedBuilding.reset();
            ctx.screens.Unload(screens::kScaleInput);
            SetStartReturnState(ctx);
            ctx.screens.ShowModal(screens::kStart);
        });
        OnClick("Command3", [this] {
            // Clearing the opened building as well as the boxes keeps the next activation from
            // refilling the screen.
            InitScaleInput();
            this->context().openedBuilding.reset();
        });
        OnClick("Command4", [this] { this->context().screens.Show(screens::kExample); });
        OnClick("Command5", [this] {
            RunStep([this] {
                // Help is optional on the platform; when there is none, the button does nothing.
                if (HelpViewer* help = this->context().platform.help) help->ShowDefaultTopic(this, kHelpFileName);
            });
        });
        OnClick(kOpenFileCommand, [this] { AskAndOpen(); });
        // A dialog of this screen's own: coming back from it keeps the entries and the focus.
        OnClick(kConditionsCommand, [this] { this->context().screens.ShowDialog(kConditionsScreen, *this, {}); });
    }

    void OnLoad() override { InitScaleInput(); }
    // Every activation empties the screen first; only after that can a building that is waiting in
    // the context fill it.
    void OnActivate() override
    {
        InitScaleInput();
        if (const auto building = TakeOpenedScale(context())) ShowOpenedBuilding(*building);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Drags are checked first, so a file dropped onto a box opens rather than going into the
        // box as text.
        if (TakeFileDrop(event)) return true;
        const QString name = watched->objectName();
        if (event->type() == QEvent::KeyPress && name.startsWith(QStringLiteral("Text1_"))) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Box names are "Text1_" plus the item, so mid(6) leaves the item: "Text1_10"
                // gives 10.
                MoveOnFrom(name.mid(6).toInt());
                return true;  // swallowed: nothing inserted, no beep
            }
        }
        if (event->type() == QEvent::FocusIn && name == QStringLiteral("Command1")) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus coming back from a message box or an open list is not a move.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                // Remembers whether a mouse press brought the focus, so that the same press can be
                // swallowed below.
                noticeByMouse_ = reason == Qt::MouseFocusReason;
                ShowMessage(kHowToEnter, kJustEnter, MessageIcon::Question);
            }
        }
        // The press that brought the focus (and the notice) does not also press the button;
        // the user reads the notice, then presses Enter or clicks again.
        if (event->type() == QEvent::MouseButtonPress && name == QStringLiteral("Command1") && noticeByMouse_) {
            noticeByMouse_ = false;
            return true;
        }
        return Screen::eventFilter(watched, event);
    }

    // These cover drags over the screen's own ground, outside every child.
    void dragEnterEvent(QDragEnterEvent* event) override { TakeFileDrop(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { TakeFileDrop(event); }
    void dropEvent(QDropEvent* event) override { TakeFileDrop(event); }

private:
    bool noticeByMouse_ = false;

    // A drag of one local file is taken, wherever on the screen it arrives; its drop opens it.
    bool TakeFileDrop(QEvent* event)
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
        const auto path = DraggedFile(event);
        if (!path) return false;
        // Accepting on DragEnter and DragMove is what lets Qt deliver the Drop at all.
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        if (type == QEvent::Drop) OpenFile(*path);
        return true;
    }

    // Restores the state before any entry: the seven combo items, no item chosen, and edit text
    // "0" (which CheckAndHandOver reads as no count), every row shown again, and all ten boxes
    // cleared.
    void InitScaleInput()
    {
        RunSteps({
            [&] {
                auto& combo = Need<QComboBox>(QStringLiteral("Combo1"));
                combo.clear();
                for (const QString& item : kTopStoryItems) combo.addItem(item);
            },
            [&] {
                auto& combo = Need<QComboBox>(QStringLiteral("Combo1"));
                combo.setCurrentIndex(-1);
                combo.setEditText(QStringLiteral("0"));
                combo.show();
            },
            [&] {
                for (int i = 0; i <= 6; ++i) {
                    Need(Name("Label14", i)).show();
                    Need(Name("Label15", i)).show();
                }
            },
            [&] {
                for (int i = 1; i <= kSpanCountItem; ++i) {
                    auto& box = Need<QLineEdit>(Name("Text1", i));
                    box.show();
                    box.clear();
                }
            },
        });
    }

    // "ファイルを開く": a file chosen in the open dialog, which starts in the report folder.
    void AskAndOpen()
    {
        AppContext& ctx = context();
        if (!ctx.platform.fileDialogs) return;
        // With no report folder, the dialog gets an empty folder to start in.
        const QString folder = ctx.platform.reportFolder ? ctx.platform.reportFolder->Path() : QString();
        if (const auto path = ctx.platform.fileDialogs->AskOpenPath(this, folder)) OpenFile(*path);
    }

    // A bad file leaves the screen as it is; a good one fills it at once.
    void OpenFile(const QString& path)
    {
        // OpenBuildingFile reports its own failure; here a failure just returns, leaving the
        // entries untouched.
        if (!OpenBuildingFile(context(), path, this)) return;
        if (const auto building = TakeOpenedScale(context())) ShowOpenedBuilding(*building);
    }

    // The screen as the user leaves it after choosing the file's story count and typing its
    // values: count chosen, rows above it hidden, boxes filled, options set.
    void ShowOpenedBuilding(const CalcRequest& building)
    {
        const ScreenEntries& e = building.entries;
        int n = 0;
        // Emptying first shows again the rows that a previous story count hid.
        InitScaleInput();
        RunSteps({
            [&] {
                const auto count = RoundToStoryCount(ReadLenientNumber(e.storyCount));
                // Only 1 to 7 stories fit the seven rows; any other count throws and ends this
                // step.
                if (!count || *count < 1 || *count > 7) throw std::out_of_range("story count");
                n = *count;
                context().state.storyCount = *count;
                auto& combo = Need<QComboBox>(QStringLiteral("Combo1"));
                // The count is found by its text, so 7 stories selects index 0 and 1 story selects
                // index 6.
                combo.setCurrentIndex(combo.findText(QString::number(n), Qt::MatchExactly));
                combo.hide();
            },
            [&] { HideRowsAbove(n); },
            [&] {
                for (int k = 1; k <= n; ++k) {
                    // Heights are indexed by story number; story k goes into box 8 - k.
                    Need<QLineEdit>(Name("Text1", StoryHeightItem(k))).setText(FromUtf8(e.storyHeights[k]));
                }
                Need<QLineEdit>(Name("Text1", kCalcSpanItem)).setText(FromUtf8(e.spanCalcDirection));
                Need<QLineEdit>(Name("Text1", kShortSpanItem)).setText(FromUtf8(e.spanShortDirection));
                Need<QLineEdit>(Name("Text1", kSpanCountItem)).setText(FromUtf8(e.shortSideSpanCount));
            },
            [&] {
                // Any base type other than kPinBase shows the fixed option.
                const bool pin = building.columnBaseType == kPinBase;
                Need<QRadioButton>(pin ? QStringLiteral("Option1") : QStringLiteral("Option2")).setChecked(true);
            },
            [&] {
                static const char* const kGradeOptions[] = {"Option3", "Option4", "Option5"};
                // A missing choice, or one outside 0..2, selects "unknown" (Option5).
                const int grade = e.gradeChoice.value_or(2);
                Need<QRadioButton>(QString::fromLatin1(kGradeOptions[grade < 0 || grade > 2 ? 2 : grade]))
                    .setChecked(true);
            },
            [&] { Need(Name("Text1", StoryHeightItem(n))).setFocus(Qt::OtherFocusReason); },
        });
    }

    void HideRowsAbove(int n)
    {
        // For n stories the top 7 - n rows are hidden: with n = 5, rows 0 and 1 (7階, 6階) and their
        // boxes 1 and 2.
        for (int i = 0; i <= 6 - n; ++i) {
            Need(Name("Label14", i)).hide();
            Need(Name("Label15", i)).hide();
            Need(Name("Text1", i + 1)).hide();
        }
    }

    void ChooseStoryCount(int index)
    {
        int n = 0;
        RunSteps({
            [&] {
                // The count comes from the chosen item's text: index 2 is "5", giving 5.
                const auto count = RoundToStoryCount(ReadLenientNumber(
                    Need<QComboBox>(QStringLiteral("Combo1")).itemText(index).toStdString()));
                if (!count) throw std::out_of_range("story count");
                n = *count;
                context().state.storyCount = *count;
            },
            [&] { Need(QStringLiteral("Combo1")).hide(); },
            [&] { ShowMessage(kHowToEnter, kAfterTyping, MessageIcon::Question); },
            [&] { Need(Name("Text1", StoryHeightItem(n))).setFocus(Qt::OtherFocusReason); },
            [&] { HideRowsAbove(n); },
        });
    }

    void MoveOnFrom(int item)
    {
        RunStep([&] {
            // Enter in the span count box moves to the calculate button, where the focus-in notice
            // appears; that reason is not a mouse, so no press is swallowed.
            if (item == kSpanCountItem) {
                Need(QStringLiteral("Command1")).setFocus(Qt::OtherFocusReason);
            } else {
                Need(Name("Text1", item + 1)).setFocus(Qt::OtherFocusReason);
            }
        });
    }

    void CheckAndHandOver()
    {
        bool complete = false;
        RunStep([&] {
            // An edit text of "0" means no story count was chosen since the last reset.
            if (Need<QComboBox>(QStringLiteral("Combo1")).currentText() == QStringLiteral("0")) {
                ShowMessage(kMissingData, kCountFirst, MessageIcon::Question);
                return;
            }
            // Checks every box from the top shown height (item 8 - storyCount) to the span count:
            // for 3 stories, items 5..10. Only emptiness is tested, not whether the text is a
            // number.
            for (int i = 8 - context().state.storyCount; i <= kSpanCountItem; ++i) {
                if (Need<QLineEdit>(Name("Text1", i)).text().isEmpty()) {
                    ShowMessage(kMissingData, kPressReenter, MessageIcon::Question);
                    return;
                }
            }
            complete = true;
        });
        if (!complete) return;
        AppContext& ctx = context();
        // Form1 is hidden, not unloaded, so other screens can still read its boxes and options
        // through ScaleInputText and the functions below.
        ctx.screens.Hide(screens::kScaleInput);
        ctx.screens.Show(screens::kLoadInput);
    }
};

}  // namespace

TAVRO_REGISTER_SCREEN(ScaleInputScreen, "Form1", ScreenPriority::Real)

QString ScaleInputText(AppContext& context, int item)
{
    auto* box = context.screens.Control<QLineEdit>(screens::kScaleInput, Name("Text1", item));
    // A missing Form1 or box gives an empty text, the same as an empty box.
    return box ? box->text() : QString();
}

std::optional<QString> ApplyColumnBaseChoice(AppContext& context)
{
    std::optional<QString> shown;
    auto chosen = [&](const char* option) {
        auto* button = context.screens.Control<QRadioButton>(screens::kScaleInput, QString::fromLatin1(option));
        return button && button->isChecked();
    };
    if (chosen("Option2")) {
        context.state.columnBaseType = 2;
        shown = QStringLiteral("固定");
    }
    // Checked after the fixed option, so if both were selected the pin choice would be the one
    // kept.
    if (chosen("Option1")) {
        context.state.columnBaseType = 1;
        shown = QStringLiteral("ピン");
    }
    return shown;
}

std::optional<int> ScaleInputGradeChoice(AppContext& context)
{
    static const char* const kOptions[] = {"Option3", "Option4", "Option5"};
    // The index of the first selected option is the grade code: 0, 1 or 2.
    for (int choice = 0; choice < 3; ++choice) {
        auto* button =
            context.screens.Control<QRadioButton>(screens::kScaleInput, QString::fromLatin1(kOptions[choice]));
        if (button && button->isChecked()) return choice;
    }
    return std::nullopt;
}

}  // namespace tavro
