// Every text of every screen fits its control: for each control of each layout table that
// shows a text (its caption, and the texts the program puts there at run time), the text
// measured with QFontMetricsF in the control's actual font lies within the rectangle the
// control draws its text in. Run at 96 dpi, and once more at a device pixel ratio of 2
// (tests/ui/CMakeLists.txt).
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <vector>

#include "engine/load_tables.h"
#include "model/section_catalogue.h"
#include "screen_test_fixture.h"
#include "ui/screen.h"

namespace tavro::test {
namespace {

// The protected initStyleOption of a Qt control, reached through a member pointer.
template <typename Widget, typename Option>
struct StyleOptionOf : Widget {
    static Option Of(const Widget& w)
    {
        Option option;
        (w.*(&StyleOptionOf::initStyleOption))(&option);
        return option;
    }
};

// Texts the program puts into controls while it runs, by screen and control name: the
// widest numbers the value boxes show, the list items, the captions set by the screens.
struct RunTimeTexts {
    QString screen;
    QString controls;  // regular expression over the control's name
    QStringList texts;
};

QStringList Items(auto list)
{
    QStringList items;
    for (const auto& item : list) items.push_back(QString::fromUtf8(item.text.data(), qsizetype(item.text.size())));
    return items;
}

QStringList Designations(auto catalogue)
{
    QStringList names;
    for (const auto& row : catalogue) names.push_back(QString::fromUtf8(row.name.data(), qsizetype(row.name.size())));
    return names;
}

const std::vector<RunTimeTexts>& RunTimeTextTable()
{
    static const std::vector<RunTimeTexts> table = {
        {"s_k9", "^OK$", {"再計算"}},
        {"Form1", "^Combo1$", {"0", "7"}},
        {"Form1", "^Text1_[1-9]$", {"3.5", "12.25"}},
        {"Form1", "^Text1_10$", {"3", "12"}},
        {"Form2", "^Text1_\\d$", {"3.000", "4.250", "12.500"}},
        {"Form2", "^Text2_\\d$", {"6.000", "12.500"}},
        {"Form2", "^Text3_\\d$", {"固定", "ピン"}},
        {"Form2", "^Text5_\\d$", {"500", "1500"}},
        {"Form2", "^Label1_\\d$", {"RF", "7F", "2F"}},
        {"Form2", "^Label11_\\d$", {"特殊荷重　（屋根）", "特殊荷重  （7F床）", "特殊荷重  （2F床）"}},
        {"Form2", "^Combo1_\\d$", Items(RoofFinishes()) + Items(FloorFinishes())},
        {"Form2", "^Combo2_\\d$", Items(RoofUses()) + Items(FloorUses())},
        {"Form3", "^Combo1_\\d$", Designations(GirderCatalogue())},
        {"Form3", "^Combo2_\\d$", Designations(ColumnCatalogue())},
        {"Form3", "^Label5_\\d$", {"RF", "RＦ", "7Ｆ", "2Ｆ"}},
        {"Form3", "^Text1_\\d$", {"3.000", "12.500"}},
        {"Form3", "^Text2_\\d$", {"3", "9"}},
        {"Form3", "^Text3_\\d$", {"85", "999"}},
        {"Form3", "^Text[45]_\\d$", {"0.900", "1.052", "9.999"}},
        {"Form3", "^Text6_\\d$", {"6.000", "12.500"}},
        {"Form3", "^Text7_\\d$", {"固定", "ピン"}},
    };
    return table;
}

// The texts a control shows: its caption from the table and those of the run-time table.
QStringList TextsOf(const QString& screen, const ControlSpec& row)
{
    QStringList texts;
    if (!row.caption.empty()) texts.push_back(QString::fromStdString(row.caption));
    for (const RunTimeTexts& entry : RunTimeTextTable()) {
        if (entry.screen == screen && QRegularExpression(entry.controls).match(QString::fromStdString(row.name)).hasMatch()) {
            texts += entry.texts;
        }
    }
    return texts;
}

void PutText(QWidget& control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(&control)) label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&control)) button->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(&control)) box->setText(text);
    else if (auto* note = qobject_cast<QPlainTextEdit*>(&control)) note->setPlainText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(&control)) frame->setTitle(text);
    else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        combo->clear();
        combo->addItem(text);
        combo->setCurrentIndex(0);
        if (combo->isEditable()) combo->setEditText(text);
    }
}

QString TrimEnd(QString text)
{
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

// The runs of half-width characters between blanks (words, numbers, half-width kana): a
// wrapping control may break a line between full-width characters, never inside a run.
QStringList Words(const QString& text)
{
    static const QRegularExpression run(QStringLiteral("[!-~\\x{FF61}-\\x{FF9F}]+"));
    QStringList words;
    for (auto it = run.globalMatch(text); it.hasNext();) words.push_back(it.next().captured());
    return words;
}

// Why text does not fit the control as it is now (font, size); empty when it fits.
QString Overflow(QWidget& control, const QString& text)
{
    const QFontMetricsF fm(control.font(), &control);
    QStyle* style = control.style();
    const auto fitsLine = [&](const QRectF& area, const QString& line) -> QString {
        const double width = fm.horizontalAdvance(TrimEnd(line));
        if (width > area.width()) return QStringLiteral("%1 px wide in %2").arg(width).arg(area.width());
        if (fm.height() > area.height()) return QStringLiteral("%1 px high in %2").arg(fm.height()).arg(area.height());
        return {};
    };
    const auto fitsWrapped = [&](const QRectF& area) -> QString {
        for (const QString& word : Words(text)) {
            const double width = fm.horizontalAdvance(word);
            if (width > area.width()) {
                return QStringLiteral("word %1 %2 px wide in %3").arg(word).arg(width).arg(area.width());
            }
        }
        const QRectF drawn = fm.boundingRect(QRectF(0, 0, area.width(), 1e6), Qt::AlignLeft | Qt::TextWordWrap, text);
        if (drawn.height() > area.height()) {
            return QStringLiteral("%1 px high in %2").arg(drawn.height()).arg(area.height());
        }
        return {};
    };

    if (auto* label = qobject_cast<QLabel*>(&control)) return fitsWrapped(label->contentsRect());
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        const auto option = StyleOptionOf<QPushButton, QStyleOptionButton>::Of(*button);
        return fitsWrapped(style->subElementRect(QStyle::SE_PushButtonContents, &option, button));
    }
    if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        const auto option = StyleOptionOf<QLineEdit, QStyleOptionFrame>::Of(*box);
        // The line edit keeps 2 pixels free on either side of its text.
        const QRect area = style->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins())
                               .adjusted(2, 0, -2, 0);
        return fitsLine(area, text);
    }
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        if (combo->isEditable()) return Overflow(*combo->lineEdit(), text);
        const auto option = StyleOptionOf<QComboBox, QStyleOptionComboBox>::Of(*combo);
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return fitsLine(field.adjusted(1, 0, -1, 0), text);  // the label is drawn 1 pixel inside the field
    }
    if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
        const auto option = StyleOptionOf<QGroupBox, QStyleOptionGroupBox>::Of(*frame);
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        if (!frame->rect().contains(title)) return QStringLiteral("title outside the frame");
        return fitsLine(title, text);
    }
    if (auto* note = qobject_cast<QPlainTextEdit*>(&control)) {
        const double margin = note->document()->documentMargin();
        const QRectF area = QRectF(note->viewport()->rect()).adjusted(margin, margin, -margin, -margin);
        const QStringList lines = text.split('\n');
        for (const QString& line : lines) {
            if (QString why = fitsLine(area, line); !why.isEmpty()) return line + ": " + why;
        }
        if (lines.size() * fm.lineSpacing() > area.height()) {
            return QStringLiteral("%1 lines %2 px high in %3")
                .arg(lines.size())
                .arg(lines.size() * fm.lineSpacing())
                .arg(area.height());
        }
        if (note->verticalScrollBar()->isVisible()) return QStringLiteral("scroll bar shown");
        return {};
    }
    return {};
}

class TextFitTest : public ScreenTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(TextFitTest, EveryTextFitsItsControl)
{
    const QString screenName = QString::fromStdString(GetParam());
    Screen* screen = context->screens.Get(screenName);
    ASSERT_NE(screen, nullptr) << screenName.toStdString();
    // The run at another device pixel ratio says which it expects.
    if (const QByteArray ratio = qgetenv("TAVRO_TEST_PIXEL_RATIO"); !ratio.isEmpty()) {
        ASSERT_DOUBLE_EQ(screen->devicePixelRatioF(), ratio.toDouble());
    }
    screen->show();  // multi-line texts decide on their scroll bars only when on view
    Settle();
    for (const ControlSpec& row : screen->layout().controls) {
        auto* control = screen->Control(row.name);
        if (control == nullptr) continue;
        control->show();
        for (const QString& text : TextsOf(screenName, row)) {
            PutText(*control, text);
            (void)control->grab();  // drawn as the user sees it
            Settle();                // scroll bars come and go on a queued signal
            const QString why = Overflow(*control, text);
            EXPECT_TRUE(why.isEmpty()) << screenName.toStdString() << " " << row.name << " \"" << text.toStdString()
                                       << "\" in " << control->font().family().toStdString() << " "
                                       << control->font().pointSizeF() << " pt: " << why.toStdString();
        }
    }
    screen->hide();
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, TextFitTest, ::testing::ValuesIn(AllScreenNames()), ScreenTestName);

}  // namespace
}  // namespace tavro::test
