#pragma once

#include "app/program.h"
#include "document/document.h"
#include "editor/main_window.h"
#include "fake_platform.h"

#include <QColor>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A started program (its editor open) on the fake platform, and a folder for
// the pictures and show files a test makes. The folder outlives the program.
struct TestProgram
{
    QTemporaryDir folder;
    FakePlatform platform;
    Program program{platform};

    TestProgram();

    Document& document() { return program.document(); }
    EditorWindow& editor() { return program.editor(); }

    // A test picture (see writeTestPicture) written into the folder.
    QString picture(const QString& name, QSize size = QSize(64, 48), QColor color = Qt::red);
};

// Slot slot shows the picture at path under its bare name, stretched to size
// and captioned with caption when they are given; DiaCount grows to hold it.
DiaRecord& putPicture(Document& document, int slot, const QString& path,
                      std::optional<QSizeF> size = std::nullopt,
                      std::optional<QString> caption = std::nullopt);
