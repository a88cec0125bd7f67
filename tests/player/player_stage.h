#pragma once

#include "player/player.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// One slide as the tests describe it; the defaults make a plain slide.
struct StageSlide
{
    QString picture; // PicturePath
    QString name;    // PictureName
    float left = 200;
    float top = 120;
    float width = 120;
    float height = 80;
    QString back = QStringLiteral("0");
    float duration = 0;
    QString text = QStringLiteral("Bild");
    QString fontName = QStringLiteral("Liberation Sans");
    float fontSize = 12;
    QString fore = QStringLiteral("16777215");
    QString alignment = QStringLiteral("Unten");
    QString bold = QStringLiteral("0");
    QString italic = QStringLiteral("0");
    QString underline = QStringLiteral("0");
};

// A running program with its editor open and a folder for pictures.
struct Stage : TestProgram
{
    QString picture(const QString& name, QColor color, QSize size = QSize(64, 40))
    {
        return TestProgram::picture(name, size, color);
    }

    void put(int slot, const StageSlide& slide)
    {
        DiaRecord& dia = *program.document().Dias(slot);
        DiaTextRecord& caption = *program.document().DiaTexts(slot);
        dia.PicturePath = slide.picture;
        dia.PictureName = slide.name;
        dia.Left = slide.left;
        dia.Top = slide.top;
        dia.Width = slide.width;
        dia.Height = slide.height;
        dia.BackColor = slide.back;
        dia.Duration = slide.duration;
        caption.Text = slide.text;
        caption.FontName = slide.fontName;
        caption.FontSize = slide.fontSize;
        caption.ForeColor = slide.fore;
        caption.Alignment = slide.alignment;
        caption.FontBold = slide.bold;
        caption.FontItalic = slide.italic;
        caption.FontUnderline = slide.underline;
    }

    // The editor's page box, then its start command.
    PlayerWindow* open(const QString& page)
    {
        control<QLineEdit>(program.editor(), QStringLiteral("Text1"))->setText(page);
        return program.showForm3();
    }
};

// Runs a test on the offscreen platform given two screens: a monitor
// "DP-1" (primary, 1280 × 800, the size the page is laid out for) and a
// projector "HDMI-1" (1920 × 1080) to its right. Settings (the show's
// screen) are the test's own.
template <typename Test> int runOnTwoScreens(int argc, char* argv[], const char* name)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "DP-1", "x": 0, "y": 0, "width": 1280, "height": 800},
        {"name": "HDMI-1", "x": 1280, "y": 0, "width": 1920, "height": 1080}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KormelTest"));
    QCoreApplication::setApplicationName(QLatin1String(name));
    Test test;
    return QTest::qExec(&test, argc, argv);
}
