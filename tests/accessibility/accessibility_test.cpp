// Every control a keyboard can reach has a name and a role a screen reader
// can say, Tab walks every window's controls in a round, Esc leaves the
// windows that are not the editor, and the arrow keys move the page's picture
// as one undo step per burst.

#include "about/about_box.h"
#include "dialogs/font_dialog.h"
#include "dialogs/slide_dialog.h"
#include "editor/slide_sorter.h"
#include "editor_fixture.h"
#include "export/export_window.h"
#include "export/video_export_window.h"
#include "export/web/web_export_window.h"
#include "import/import_window.h"
#include "import/picture_browser.h"
#include "player/player.h"
#include "window_controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

QWidget* openWindow(EditorFixture& f, const QString& which)
{
    if (which == u"editor")
        return &f.editor();
    if (which == u"slide dialog" || which == u"slide dialog, second tab") {
        SlideDialog* dialog = f.program.showForm1();
        if (dialog && which.endsWith(u"tab"))
            dialog->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        return dialog;
    }
    if (which == u"import window")
        return f.program.showForm4();
    if (which == u"player")
        return f.program.showForm3();
    if (which == u"font dialog")
        return f.program.showForm2();
    if (which == u"picture browser")
        return f.program.showForm6();
    if (which == u"export window")
        return f.program.showForm5();
    if (which == u"video export")
        return f.program.showVideoExport();
    if (which == u"web export")
        return f.program.showWebExport();
    if (which == u"about box")
        return f.program.showAbout();
    return nullptr;
}

// The controls of the window (not of the windows it holds) that Tab can
// reach as it stands: shown, enabled and taking the focus by Tab.
QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() == window && control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy())
            stops << control;
    }
    return stops;
}

// The contrast of two colours as the web's guidelines measure it, 1 … 21.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour the control's text is painted on: the first of it and its
// parents that fills its own background.
QColor backgroundBehind(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return {};
}

QString describe(const QWidget* control)
{
    return QString::fromLatin1(control->metaObject()->className()) + u' ' + control->objectName();
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("escCloses");
        QTest::newRow("editor") << "editor" << false;
        QTest::newRow("slide dialog") << "slide dialog" << true;
        QTest::newRow("slide dialog, second tab") << "slide dialog, second tab" << true;
        QTest::newRow("import window") << "import window" << true;
        QTest::newRow("player") << "player" << true;
        for (const char* window : {"font dialog", "picture browser", "export window",
                                   "video export", "web export", "about box"})
            QTest::newRow(window) << window << true;
    }

    // A name on every control the keyboard reaches, and a role that says
    // what it is rather than "an area".
    void namesAndRoles_data() { windows_data(); }
    void namesAndRoles()
    {
        QFETCH(QString, window);
        EditorFixture f;
        f.addShow(3);
        f.turnTo(QStringLiteral("2"));
        QWidget* shown = openWindow(f, window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QList<QWidget*> stops = tabStops(shown);
        QVERIFY(!stops.isEmpty());
        for (QWidget* control : stops) {
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(access, qPrintable(describe(control)));
            QVERIFY2(!access->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("no name: ") + describe(control)));
            QVERIFY2(access->role() != QAccessible::Client && access->role() != QAccessible::NoRole,
                     qPrintable(QStringLiteral("no role: ") + describe(control)));
        }
    }

    // Tab goes round every control of the window and comes back to the
    // first; Esc then closes the window.
    void tabRound_data() { windows_data(); }
    void tabRound()
    {
        QFETCH(QString, window);
        QFETCH(bool, escCloses);
        EditorFixture f;
        f.addShow(3);
        f.turnTo(QStringLiteral("2"));
        QWidget* shown = openWindow(f, window);
        QVERIFY(shown);
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        const QList<QWidget*> stops = tabStops(shown);
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first && first->window() == shown);

        QSet<QWidget*> reached{first};
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        QCOMPARE(QApplication::focusWidget(), first);
        for (QWidget* control : stops)
            QVERIFY2(reached.contains(control),
                     qPrintable(QStringLiteral("not reached: ") + describe(control)));

        if (escCloses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!shown->isVisible());
        }
    }

    // Each row: the keys pressed on the picture ("|" gives the focus to the
    // page box and back: a new burst), where the picture ends up, and how
    // many undo steps that makes.
    void arrowKeysMovePicture_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<int>("steps");
        QTest::newRow("a pixel each") << "R R R U" << QPointF(203, 99) << 1;
        QTest::newRow("Shift, ten") << "SD SD L" << QPointF(199, 120) << 1;
        QTest::newRow("two bursts") << "R R | D" << QPointF(202, 101) << 2;
        QTest::newRow("past the left edge")
            << "SL SL SL SL SL SL SL SL SL SL SL SL SL SL SL SL SL SL "
               "SL SL SL"
            << QPointF(-10, 100) << 1;
    }

    void arrowKeysMovePicture()
    {
        QFETCH(QString, keys);
        QFETCH(QPointF, place);
        QFETCH(int, steps);
        EditorFixture f;
        f.addShow(3);
        f.turnTo(QStringLiteral("2"));
        EditorWindow& e = f.editor();
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QVERIFY(!f.program.session().history().canUndo());
        ::control<PictureView>(e, QStringLiteral("Image1"))->setFocus();
        for (const QString& key : keys.split(u' ')) {
            if (key == u"|") {
                ::control<QLineEdit>(e, QStringLiteral("Text1"))->setFocus();
                ::control<PictureView>(e, QStringLiteral("Image1"))->setFocus();
                continue;
            }
            const Qt::KeyboardModifiers shift =
                key.startsWith(u'S') ? Qt::ShiftModifier : Qt::NoModifier;
            const QChar arrow = key.back();
            const Qt::Key code = arrow == u'L'   ? Qt::Key_Left
                                 : arrow == u'R' ? Qt::Key_Right
                                 : arrow == u'U' ? Qt::Key_Up
                                                 : Qt::Key_Down;
            QTest::keyClick(::control<PictureView>(e, QStringLiteral("Image1")), code, shift);
        }
        ::control<QLineEdit>(e, QStringLiteral("Text1"))->setFocus(); // the burst ends

        const DiaRecord& dia = *f.document().Dias(2);
        QCOMPARE(QPointF(dia.Left, dia.Top), place);
        QCOMPARE(::control<PictureView>(e, QStringLiteral("Image1"))->pos(), place.toPoint());
        QVERIFY(f.program.session().isModified());
        int undone = 0;
        while (f.program.session().history().canUndo()) {
            ::control<QAction>(e, QStringLiteral("undoAction"))->trigger();
            ++undone;
        }
        QCOMPARE(undone, steps);
        QCOMPARE(QPointF(dia.Left, dia.Top), QPointF(200, 100));
        QCOMPARE(f.document().Dias(1)->Left, 200.f);
    }

    // Tab from the page box reaches the picture on the page, whose arrow
    // keys move it, and Tab goes on past the page.
    void tabReachesPicture()
    {
        EditorFixture f;
        f.addShow(3);
        f.turnTo(QStringLiteral("2"));
        EditorWindow& e = f.editor();
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        ::control<QPushButton>(e, QStringLiteral("Command4"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(f.document().Dias(2)->Left, 201.f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next && next != e.findChild<QWidget*>(QStringLiteral("pageFrame")) &&
                next->window() == &e);
        QVERIFY(f.program.session().history().canUndo());
    }

    // With a dark theme every label and check box stays readable: none
    // keeps a fixed light colour behind the theme's light text, or a fixed
    // dark text on the theme's dark background.
    void darkTheme_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"editor", "slide dialog", "import window", "about box"})
            QTest::newRow(window) << window;
    }

    void darkTheme()
    {
        QFETCH(QString, window);
        const QPalette before = QApplication::palette();
        QPalette dark;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            dark.setColor(role, QColor(24, 24, 24));
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(240, 240, 240));
        QApplication::setPalette(dark);
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });

        EditorFixture f;
        QWidget* shown = window == u"about box" ? static_cast<QWidget*>(f.program.showAbout())
                                                : openWindow(f, window);
        QVERIFY(shown);
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            const bool text = qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control);
            // The caption on the editor's page is the slide's, in its colour.
            if (!text || control->isHidden() ||
                control == ::control<QLabel>(f.editor(), QStringLiteral("text")) ||
                control->window() != shown)
                continue;
            const QColor ink = control->palette().color(control->foregroundRole());
            const QColor paper = backgroundBehind(control);
            QVERIFY2(contrast(ink, paper) >= 3.0,
                     qPrintable(describe(control) + QStringLiteral(": ") + ink.name() +
                                QStringLiteral(" on ") + paper.name()));
        }
    }

    // The strip's thumbnails and the sorter's slides are walked with the
    // arrow keys; Return turns the editor to the slide.
    void stripAndSorterByArrows()
    {
        EditorFixture f;
        f.addShow(3);
        f.turnTo(QStringLiteral("1"));
        EditorWindow& e = f.editor();
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(true);
        QTRY_VERIFY(::control<QWidget>(e, QStringLiteral("Picture1"))->isVisible());
        ::control<PictureView>(e, QStringLiteral("Image2_1"))->setFocus();
        QTest::keyClick(::control<PictureView>(e, QStringLiteral("Image2_1")), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(),
                 ::control<PictureView>(e, QStringLiteral("Image2_3")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(),
                 ::control<PictureView>(e, QStringLiteral("Image2_2")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(), QStringLiteral("2"));
        QVERIFY(!::control<PictureView>(e, QStringLiteral("Image2_2"))->accessibleName().isEmpty());

        QWidget* sorter = f.program.showSorter();
        QVERIFY(sorter);
        sorter->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sorter));
        auto* list = sorter->findChild<QAbstractItemView*>(QStringLiteral("slideList"));
        QVERIFY(list);
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Right);
        QCOMPARE(list->currentIndex().row(), 1);
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!sorter->isVisible());
    }

    // The picture on the page says which slide it shows, with its caption.
    void pictureDescription()
    {
        EditorFixture f;
        f.addShow(3);
        f.turnTo(QStringLiteral("2"));
        QCOMPARE(
            ::control<PictureView>(f.editor(), QStringLiteral("Image1"))->accessibleDescription(),
            QStringLiteral("Bild 2 von 3: slide2.png, Bildunterschrift: Seite 2"));
        f.document().DiaTexts(3)->Text.clear();
        f.turnTo(QStringLiteral("3"));
        QCOMPARE(
            ::control<PictureView>(f.editor(), QStringLiteral("Image1"))->accessibleDescription(),
            QStringLiteral("Bild 3 von 3: slide3.png"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
