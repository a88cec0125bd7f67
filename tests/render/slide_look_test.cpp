/*
 * Checks how a slide's stored record and caption become a look, and how that look is painted into
 * an image. The early tests take the small steps alone: numbers to widget values, texts to
 * colours, caption fields to a font. The later ones run composeSlideLook on a starting look and a
 * set of records, then inspect the resulting rectangles, colours and texts or paint them with
 * paintSlide and read the pixels back. The starting look matters because a value that cannot be
 * used leaves its part of the look as it was. Tables in the _data slots feed the test slots of the
 * same name.
 */
#include "document/document.h"
#include "render/slide_look.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
// The largest size a widget can take, QWIDGETSIZE_MAX of Qt Widgets.
constexpr int largestWidgetSize = (1 << 24) - 1;

// A plain slide on a 640 × 480 screen.
struct Records
{
    DiaRecord dia;
    DiaTextRecord caption;
    // Colours are decimal texts with red in the low byte, so "255" is pure red and "16777215",
    // which is 0xFFFFFF, is white. Several tests change one field and rely on the rest staying
    // valid.
    Records()
    {
        dia.PicturePath = QStringLiteral("bild.png");
        dia.Left = 100;
        dia.Top = 50;
        dia.Width = 200;
        dia.Height = 120;
        dia.BackColor = QStringLiteral("255"); // red
        caption.Text = QStringLiteral("Am See");
        caption.FontName = QStringLiteral("Liberation Sans");
        caption.FontSize = 16;
        caption.ForeColor = QStringLiteral("16777215");
        caption.Alignment = QStringLiteral("Unten");
        caption.FontBold = caption.FontItalic = caption.FontUnderline = QStringLiteral("0");
    }
};

// The look of an imagined slide before. Its picture rectangle, font size and caption position
// differ from what Records leads to, so a kept value can be told from a newly set one: width 257
// against 200, for example, or a caption at (5, 6) instead of below the picture.
SlideLook startLook()
{
    SlideLook look;
    look.screen = QSize(640, 480);
    look.pictureRect = QRect(0, 0, 257, 153);
    look.captionFont = QFont(QStringLiteral("Liberation Sans"));
    look.captionFont.setPointSizeF(14);
    look.captionRect = QRect(5, 6, 100, 30);
    return look;
}
} // namespace

class SlideLookTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before widgetValues and then runs that test once per row. An empty
    // optional means the number is refused.
    void widgetValues_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<std::optional<int>>("coordinate");
        QTest::addColumn<std::optional<int>>("extent");
        // 2.5 lies exactly between 2 and 3 and goes to the even neighbour, 2; rounding halves up
        // would give 3.
        QTest::newRow("half to even") << 2.5f << std::optional(2) << std::optional(2);
        // A position may lie left of or above the origin, but a width or height may not be
        // negative, so the two functions part here.
        QTest::newRow("negative") << -3.f << std::optional(-3) << std::optional<int>();
        // 16777215 needs 24 bits and a float holds exactly that many, so the limit survives the
        // conversion without being rounded up past itself.
        QTest::newRow("largest widget size")
            << float(largestWidgetSize) << std::optional(largestWidgetSize)
            << std::optional(largestWidgetSize);
        // 30000000 would still fit an int; it is refused for exceeding the widget limit of
        // 16777215.
        QTest::newRow("beyond any widget") << 3e7f << std::optional<int>() << std::optional<int>();
        // NaN compares false with any bound, so a check that merely asks whether the value is too
        // large or too small would let it through to an undefined conversion to int.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN()
                                      << std::optional<int>() << std::optional<int>();
    }
    void widgetValues()
    {
        QFETCH(float, value);
        QFETCH(std::optional<int>, coordinate);
        QFETCH(std::optional<int>, extent);
        QCOMPARE(widgetCoordinate(value), coordinate);
        QCOMPARE(widgetExtent(value), extent);
    }

    // The same text is read by two rules: the page takes a leading number and falls back to 0,
    // while the caption needs the whole text to be a number and otherwise gets none.
    void colors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("page");
        QTest::addColumn<std::optional<qint64>>("caption");
        QTest::addColumn<QColor>("pageColor"); // invalid: none
        QTest::newRow("red") << "255" << std::optional<qint64>(255) << std::optional<qint64>(255)
                             << QColor(255, 0, 0);
        // 16711680 is 0xFF0000; with red in the low byte, the high byte is blue.
        QTest::newRow("blue") << "16711680" << std::optional<qint64>(16711680)
                              << std::optional<qint64>(16711680) << QColor(0, 0, 255);
        QTest::newRow("trailing letters: the page reads the leading number")
            << "65280 Grün" << std::optional<qint64>(65280) << std::optional<qint64>()
            << QColor(0, 255, 0);
        QTest::newRow("no number is black on the page")
            << "" << std::optional<qint64>(0) << std::optional<qint64>() << QColor(0, 0, 0);
        // 16777216 is 0x1000000, one more than white. Both readers still return the number, and it
        // is colorOf that finds no colour in it, so reading and range checking are separate steps.
        QTest::newRow("beyond white") << "16777216" << std::optional<qint64>(16777216)
                                      << std::optional<qint64>(16777216) << QColor();
        QTest::newRow("negative") << "-1" << std::optional<qint64>(-1) << std::optional<qint64>(-1)
                                  << QColor();
    }
    void colors()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, page);
        QFETCH(std::optional<qint64>, caption);
        QFETCH(QColor, pageColor);
        QCOMPARE(pageColorNumber(text), page);
        QCOMPARE(captionColorNumber(text), caption);
        QCOMPARE(colorOf(pageColorNumber(text)).value_or(QColor()), pageColor);
        // An empty number passes through as an empty colour, so a reader's result can go straight
        // into colorOf without a check between them.
        QVERIFY(!colorOf(std::nullopt));
    }

    void captionFont_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("size");
        QTest::addColumn<QStringList>("flags"); // bold, italic, underline
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<QList<bool>>("styles");
        // "True" and "-1" both switch a style on, "0" switches it off.
        QTest::newRow("all from the slot")
            << "Courier New" << 20.f << QStringList{"True", "0", "-1"} << "Courier New" << 20.0
            << QList<bool>{true, false, true};
        // Off has to be spelled out, as "0" or "false" here; an unknown word and even an empty
        // text count as on.
        QTest::newRow("flag texts that are no boolean switch on")
            << "Arial" << 11.5f << QStringList{"ja", "", "false"} << "Arial" << 11.5
            << QList<bool>{true, true, false};
        // The font before is bold, so the first "0" also shows that a style is set anew from the
        // record and not merged with the old one.
        QTest::newRow("empty name keeps the family")
            << "" << 14.f << QStringList{"0", "0", "0"} << "Liberation Sans" << 14.0
            << QList<bool>{false, false, false};
        QTest::newRow("zero size keeps the size")
            << "Arial" << 0.f << QStringList{"0", "0", "0"} << "Arial" << 9.0
            << QList<bool>{false, false, false};
        // 2048 points is still accepted and 2049 in the next row is not, which pins the upper
        // bound from both sides.
        QTest::newRow("largest size") << "Arial" << 2048.f << QStringList{"0", "0", "0"} << "Arial"
                                      << 2048.0 << QList<bool>{false, false, false};
        QTest::newRow("too large keeps the size")
            << "Arial" << 2049.f << QStringList{"0", "0", "0"} << "Arial" << 9.0
            << QList<bool>{false, false, false};
        QTest::newRow("not a number keeps the size")
            << "Arial" << std::numeric_limits<float>::quiet_NaN() << QStringList{"0", "0", "0"}
            << "Arial" << 9.0 << QList<bool>{false, false, false};
    }
    void captionFont()
    {
        QFETCH(QString, name);
        QFETCH(float, size);
        QFETCH(QStringList, flags);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(QList<bool>, styles);
        DiaTextRecord caption;
        caption.FontName = name;
        caption.FontSize = size;
        caption.FontBold = flags[0];
        caption.FontItalic = flags[1];
        caption.FontUnderline = flags[2];
        // Family, size and boldness each differ from what some rows expect, so a value carried
        // over from here is visible in the result.
        QFont before(QStringLiteral("Liberation Sans"));
        before.setPointSizeF(9);
        before.setBold(true);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function inside the class.
        const QFont font = ::captionFont(before, caption);
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pointSizeF(), points);
        // The outer parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        QCOMPARE((QList<bool>{font.bold(), font.italic(), font.underline()}), styles);
    }

    // The caption is sized in its new font and placed with that size.
    void composedSlide()
    {
        const Records slide;
        const SlideLook look = composeSlideLook(startLook(), slide.dia, slide.caption);
        QCOMPARE(look.pictureRect, QRect(100, 50, 200, 120));
        QCOMPARE(look.background, QColor(255, 0, 0));
        QCOMPARE(look.captionColor, QColor(255, 255, 255));
        QVERIFY(look.captionShown);
        QCOMPARE(look.captionText, QStringLiteral("Am See"));
        QCOMPARE(look.captionFont.pointSizeF(), 16.0);
        QFont expectedFont(QStringLiteral("Liberation Sans"));
        expectedFont.setPointSizeF(16);
        // The 2000 × 2000 box is far larger than the text, so it does not limit the measured size.
        const QSize size = QFontMetrics(expectedFont)
                               .boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, slide.caption.Text)
                               .size();
        QCOMPARE(look.captionRect.size(), size);
        // Below the picture the caption is centred on it, with a gap of 10: the middle is 100 +
        // 100 = 200 and the top 50 + 120 + 10 = 180. Halves round to even, so a caption 63 wide
        // would start at 200 − 31.5 = 168.5, giving 168.
        QCOMPARE(look.captionRect.topLeft(),
                 QPoint(int(std::nearbyint(100 + 200 / 2.0 - size.width() / 2.0)), 50 + 120 + 10));
    }

    // A value that cannot be shown keeps what the slide before had.
    void failedStepsKeepTheLookBefore_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("width") << "width";
        QTest::newRow("height") << "height";
        QTest::newRow("left") << "left";
        QTest::newRow("background") << "background";
        QTest::newRow("caption colour") << "fore";
        QTest::newRow("placement word") << "alignment";
    }
    void failedStepsKeepTheLookBefore()
    {
        QFETCH(QString, field);
        Records slide;
        const SlideLook before = startLook();
        // The look with all fields valid. Each case below spoils one field, and the checks expect
        // that one part from the look before and the other parts from this one, so a failed step
        // must not stop the steps after it.
        const SlideLook good = composeSlideLook(before, slide.dia, slide.caption);
        if (field == u"width")
            slide.dia.Width = -5;
        else if (field == u"height")
            slide.dia.Height = std::numeric_limits<float>::infinity();
        else if (field == u"left")
            slide.dia.Left = 3e8f;
        else if (field == u"background")
            slide.dia.BackColor = QStringLiteral("16777216");
        else if (field == u"fore")
            slide.caption.ForeColor = QStringLiteral("weiß");
        else
            slide.caption.Alignment = QStringLiteral("Mitte");
        const SlideLook look = composeSlideLook(before, slide.dia, slide.caption);
        QCOMPARE(look.pictureRect.width(),
                 field == u"width" ? before.pictureRect.width() : good.pictureRect.width());
        QCOMPARE(look.pictureRect.height(),
                 field == u"height" ? before.pictureRect.height() : good.pictureRect.height());
        QCOMPARE(look.pictureRect.x(),
                 field == u"left" ? before.pictureRect.x() : good.pictureRect.x());
        QCOMPARE(look.background, field == u"background" ? before.background : good.background);
        QCOMPARE(look.captionColor, field == u"fore" ? before.captionColor : good.captionColor);
        // "Mitte" is not among the placement words, so the caption keeps its old corner. The three
        // picture cases are left out because the caption's place is computed from the picture's
        // rectangle, and a kept width, height or left moves it away from the good position.
        if (field == u"alignment")
            QCOMPARE(look.captionRect.topLeft(), before.captionRect.topLeft());
        else if (field != u"width" && field != u"height" && field != u"left")
            QCOMPARE(look.captionRect.topLeft(), good.captionRect.topLeft());
    }

    // The background fills the screen, the picture is stretched into its
    // area, the caption's text is painted inside its rectangle only.
    void paintsTheLook()
    {
        Records slide;
        // Broad letters at 30 points leave fully white pixels inside their strokes; thin smoothed
        // strokes might give nothing but mixed colours.
        slide.caption.Text = QStringLiteral("WWWW");
        slide.caption.FontSize = 30;
        const SlideLook look = composeSlideLook(startLook(), slide.dia, slide.caption);
        // 20 × 12 is a tenth of the 200 × 120 picture area, so blue in both far corners proves the
        // stretching.
        QImage picture(20, 12, QImage::Format_RGB32);
        picture.fill(Qt::blue);

        QImage frame(look.screen, QImage::Format_RGB32);
        // Grey occurs nowhere in the look, so a spot the background missed could not pass for red.
        frame.fill(Qt::gray);
        QPainter painter(&frame);
        paintSlide(painter, look, picture);
        painter.end();

        QCOMPARE(frame.pixelColor(2, 2), QColor(255, 0, 0));
        QCOMPARE(frame.pixelColor(639, 479), QColor(255, 0, 0));
        QCOMPARE(frame.pixelColor(look.pictureRect.topLeft()), QColor(Qt::blue));
        QCOMPARE(frame.pixelColor(look.pictureRect.bottomRight()), QColor(Qt::blue));
        // bottomRight of a QRect is the last pixel inside it, here (299, 169), so one step further
        // must already show the page.
        QCOMPARE(frame.pixelColor(look.pictureRect.bottomRight() + QPoint(1, 1)),
                 QColor(255, 0, 0));
        bool white = false;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.pixelColor(x, y) == QColor(Qt::white)) {
                    white = true;
                    // Just the white text is held to the rectangle; pixels of other colours are
                    // not examined.
                    QVERIFY2(look.captionRect.contains(x, y), "caption painted outside its place");
                }
            }
        }
        // Without this the loop would also pass if no caption had been painted at all.
        QVERIFY(white);
    }

    // A picture that fills the screen: every placement word keeps the caption
    // inside it, over the picture, nearest to where the word puts it. The
    // records keep their place and text.
    void captionsStayOnTheScreen_data()
    {
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<QString>("edge");
        QTest::newRow("under") << "Unten"
                               << "bottom";
        QTest::newRow("over") << "Oben"
                              << "top";
        QTest::newRow("right") << "Rechts"
                               << "right";
        QTest::newRow("left") << "Links"
                              << "left";
    }
    void captionsStayOnTheScreen()
    {
        QFETCH(QString, alignment);
        QFETCH(QString, edge);
        Records slide;
        // With the picture on the whole screen no place beside it is left: under it the caption
        // would start at 0 + 480 + 10 = 490, past the last row 479, and has to be moved back to
        // the bottom edge.
        slide.dia.Left = 0;
        slide.dia.Top = 0;
        slide.dia.Width = 640;
        slide.dia.Height = 480;
        slide.caption.Alignment = alignment;
        // Compared at the end to show that moving the caption changes the look and not the stored
        // records.
        const Records stored = slide;
        const SlideLook look = composeSlideLook(startLook(), slide.dia, slide.caption);
        const QRect screen(QPoint(0, 0), look.screen);
        QVERIFY2(screen.contains(look.captionRect), qPrintable(alignment));
        const QRect caption = look.captionRect;
        if (edge == u"bottom")
            QCOMPARE(caption.bottom(), screen.bottom());
        else if (edge == u"top")
            QCOMPARE(caption.top(), 0);
        else if (edge == u"right")
            QCOMPARE(caption.right(), screen.right());
        else
            QCOMPARE(caption.left(), 0);
        QCOMPARE(slide.dia.Left, stored.dia.Left);
        QCOMPARE(slide.caption.Text, stored.caption.Text);
        QCOMPARE(slide.caption.Alignment, stored.caption.Alignment);
    }

    // A caption wider than the screen wraps into lines as wide as the screen
    // at most, and is painted so; a short one does not wrap.
    void longCaptionWraps()
    {
        Records slide;
        slide.caption.Text = QStringLiteral("Ein sehr langer Titel über einen ganzen Tag am See "
                                            "mit Freunden, Booten und einem Gewitter am Abend");
        const SlideLook look = composeSlideLook(startLook(), slide.dia, slide.caption);
        QVERIFY(look.captionWraps);
        QVERIFY(look.captionRect.width() <= look.screen.width());
        const int line = QFontMetrics(look.captionFont).height();
        // Two line heights or more prove that the rectangle was measured for the wrapped text, not
        // just flagged as wrapping.
        QVERIFY(look.captionRect.height() >= 2 * line);
        QVERIFY(QRect(QPoint(0, 0), look.screen).contains(look.captionRect));
        QVERIFY(!composeSlideLook(startLook(), Records().dia, Records().caption).captionWraps);
    }

    // The caption's outline makes it readable on a page of its own colour.
    void captionReadsOverItsOwnColour()
    {
        Records slide;
        slide.dia.BackColor = QStringLiteral("16777215"); // white on white
        slide.caption.FontSize = 30;
        const SlideLook look = composeSlideLook(startLook(), slide.dia, slide.caption);
        // The image starts with undefined contents, so the count below means something because
        // paintSlide fills the whole screen with the page colour first.
        QImage frame(look.screen, QImage::Format_RGB32);
        QPainter painter(&frame);
        // A null picture leaves just the page and the caption, both white, so dark pixels can come
        // from the outline alone.
        paintSlide(painter, look, QImage());
        painter.end();
        int dark = 0;
        // The outline may reach a little beyond the text's rectangle, hence the margin of 2 pixels
        // on each side.
        const QRect around = look.captionRect.adjusted(-2, -2, 2, 2);
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (qGray(frame.pixel(x, y)) < 128)
                    ++dark;
        QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
    }

    // The answer is black or white, whichever stands out. Red alone (255) still counts as dark,
    // red with green (65535) as light, and a number that is no colour gets white.
    void readableCaptionColour_data()
    {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("caption");
        QTest::newRow("black page") << qint64(0) << qint64(16777215);
        QTest::newRow("red page") << qint64(255) << qint64(16777215);
        QTest::newRow("white page") << qint64(16777215) << qint64(0);
        QTest::newRow("yellow page") << qint64(65535) << qint64(0);
        QTest::newRow("not a colour") << qint64(-5) << qint64(16777215);
    }
    void readableCaptionColour()
    {
        QFETCH(qint64, page);
        QFETCH(qint64, caption);
        QCOMPARE(readableCaptionColorNumber(page), caption);
    }

    // What "Dia hinzufügen" proposes: the largest whole percentage that fits.
    void fittingScales_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("scale");
        // The width allows 1024 / 6000 = 17.07 % and the height 689 / 4000 = 17.2 %; the smaller
        // is cut to 17, as 18 would make it 1080 wide.
        QTest::newRow("a large photo") << QSize(6000, 4000) << QSize(1024, 689) << 17;
        // The width would allow 102 %, but the height again stops at 17.2 %, so both sides have to
        // be considered.
        QTest::newRow("a tall one") << QSize(1000, 4000) << QSize(1024, 689) << 17;
        QTest::newRow("small stays at 100") << QSize(300, 200) << QSize(1024, 689) << 100;
        // 100 / 100000 is 0.1 %, which would be cut to 0 and make the picture vanish, so the
        // result is raised to 1.
        QTest::newRow("never 0") << QSize(100000, 10) << QSize(100, 100) << 1;
    }
    void fittingScales()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, area);
        QFETCH(int, scale);
        QCOMPARE(fittingScale(natural, area), scale);
        // At the minimum of 1 the picture may still be too large, 1000 against 100 in the last
        // row, so that scale is exempt from fitting.
        QVERIFY(natural.width() * scale / 100 <= area.width() || scale == 1);
        QVERIFY(natural.height() * scale / 100 <= area.height() || scale == 1);
    }

    // A picture already at the area's size is painted as it is.
    void pictureAtItsSizeIsPaintedOneToOne()
    {
        SlideLook look = startLook();
        look.pictureRect = QRect(10, 20, 4, 3);
        QImage picture(4, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                picture.setPixelColor(x, y, QColor(x * 60, y * 100, 7));
        QImage frame(look.screen, QImage::Format_RGB32);
        QPainter painter(&frame);
        paintSlide(painter, look, picture);
        painter.end();
        // Frame and picture share one format, so the comparison is exact, pixel by pixel.
        QCOMPARE(frame.copy(look.pictureRect), picture);
    }
};

// The fonts and their metrics need a running GUI application object, which this macro creates
// before the tests start.
QTEST_MAIN(SlideLookTest)
#include "slide_look_test.moc"
