// The whole-text box: the text drawn whole inside the box, where its alignment puts it,
// whenever it is not being typed in; a plain line edit as narrow scrolls the text instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "ui/whole_text_box.h"

namespace tavro::test {
namespace {

// Columns of the image that hold ink (any pixel darker than the box's face).
struct InkColumns {
    int first = -1;
    int last = -1;
};

InkColumns Ink(const QImage& image, int top, int bottom)
{
    InkColumns ink;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (ink.first < 0) ink.first = x;
                ink.last = x;
                break;
            }
        }
    }
    return ink;
}

// The ink of the text on its own, drawn without any box.
int InkWidth(const QFont& font, const QString& text)
{
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 0, 180, 40), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    const InkColumns ink = Ink(image, 0, image.height());
    return ink.last - ink.first;
}

TEST(WholeTextBox, DrawsTheWholeTextInsideItsTextArea)
{
    const struct {
        const char* name;
        const char* text;
        Qt::Alignment alignment;
        bool frame;
    } cases[] = {
        {"story height, framed, left", "3.000", Qt::AlignLeft, true},
        {"story height, framed, right", "12.500", Qt::AlignRight, true},
        {"ratio, no frame, centred", "1.378", Qt::AlignHCenter, false},
        {"drift, no frame, left", "329", Qt::AlignLeft, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPointSizeF(9);
        WholeTextBox box(QString::fromLatin1(c.text));
        box.setFont(font);
        box.setFrame(c.frame);
        box.setAlignment(c.alignment);
        // As narrow as the text allows: a plain line edit scrolls this text.
        box.resize(60, 20);
        const double advance = QFontMetricsF(font).horizontalAdvance(box.text());
        box.resize(60 - (box.TextArea().width() - static_cast<int>(std::ceil(advance)) - 1), 20);
        QPalette palette = box.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        box.setPalette(palette);
        const QRect area = box.TextArea();
        ASSERT_LE(advance, area.width()) << "the case must fit its area";

        const QImage drawn = box.grab().toImage();
        const InkColumns ink = Ink(drawn, area.top() + 1, area.bottom());
        EXPECT_GE(ink.first, area.left()) << "ink starts left of the text area";
        EXPECT_LE(ink.last, area.right()) << "ink ends right of the text area";
        EXPECT_EQ(ink.last - ink.first, InkWidth(font, box.text())) << "part of the text is not drawn";
        // And where its alignment puts it (a line edit that scrolls draws it from the left).
        constexpr int kSlack = 3;  // side bearings of the first and last glyph
        if (c.alignment == Qt::AlignLeft) EXPECT_LE(ink.first - area.left(), kSlack);
        if (c.alignment == Qt::AlignRight) EXPECT_LE(area.right() - ink.last, kSlack);
        if (c.alignment == Qt::AlignHCenter) {
            EXPECT_LE(std::abs((ink.first - area.left()) - (area.right() - ink.last)), kSlack);
        }
    }
}

}  // namespace
}  // namespace tavro::test
