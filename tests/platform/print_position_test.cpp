// Where the sheet lands on paper: printed through the painter surface on a PDF printer and
// read back with pdftotext -bbox, the first line starts at the top-left corner of the
// printable area, on a page printable to its edges and on one with unprintable margins.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "platform/painter_print_surface.h"

namespace tavro::test {
namespace {

struct WordBox {
    QString text;
    double left = -1;
    double top = -1;
};

// The topmost, then leftmost word pdftotext finds on the page, with its box in points from
// the page corner (it lists words in no fixed order).
WordBox FirstWord(const QString& pdf)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    WordBox first;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const WordBox box{m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()};
        if (first.text.isEmpty() || box.top < first.top || (box.top == first.top && box.left < first.left)) first = box;
    }
    return first;
}

TEST(PrintPositionTest, TheSheetStartsAtThePrintableCorner)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    constexpr double kBlankAdvance = 6;  // points: half of the 12-point full-width cell
    const QString indent(19, QLatin1Char(' '));
    struct Case {
        const char* what;
        double unprintable;  // points on every side that the printer cannot reach
    };
    const Case cases[] = {{"printable to the edges", 0}, {"unprintable margins of 5 pt", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QStringLiteral("sheet%1.pdf").arg(c.unprintable));
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        // The toolkit's own margins stay as a new printer has them; only the printable area
        // shrinks by the printer's minimum margins.
        if (c.unprintable > 0) {
            const QMarginsF edge(c.unprintable, c.unprintable, c.unprintable, c.unprintable);
            const QMarginsF margins = printer->pageLayout().margins(QPageLayout::Point);
            printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                               margins | edge, QPageLayout::Point, edge));
        }
        printer->setFullPage(false);
        PainterPrintSurface surface(std::move(printer), QStringLiteral("PDF"));
        ASSERT_FALSE(surface.Begin({.family = QStringLiteral("IPAGothic"), .points = 12}));
        surface.Line(indent + QStringLiteral("TAVRO_K9"));
        surface.Line(QStringLiteral("second"));
        ASSERT_FALSE(surface.End());

        const WordBox first = FirstWord(path);
        ASSERT_EQ(first.text, QStringLiteral("TAVRO_K9")) << "pdftotext (poppler-utils) read nothing from " << path.toStdString();
        EXPECT_NEAR(first.left, c.unprintable + 19 * kBlankAdvance, 0.05);
        EXPECT_NEAR(first.top, c.unprintable, 0.05);  // the top of the first line's cell
    }
}

}  // namespace
}  // namespace tavro::test

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
