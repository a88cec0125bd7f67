#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a drop onto the editor asks for.
struct DropRequest
{
    enum class Kind
    {
        Nothing,        // no picture and no show among the files: refuse the drag
        ImportPictures, // `pictures` become new slides after the last one
        OpenShow,       // open `show` (after the question before replacing a show)
        Refuse,         // accept the drag, and on the drop show `message`
    };
    Kind kind = Kind::Nothing;
    QStringList pictures; // local paths, in the order dropped
    QString show;         // local path
    // Local files that are neither pictures nor shows, and addresses that are
    // not local files; the import may name them among the files it skipped.
    QStringList ignored;
    QString message;
};

// Sorts dropped URLs by their names alone, so it is quick enough for every
// drag move: pictures by the program's picture patterns and shows by ".dia"
// (or ".kormel", packed), in any letter case. One show opens; several, or a show among pictures,
// are refused with a message, as it would be unclear which of them is meant.
class DropClassification
{
    Q_DECLARE_TR_FUNCTIONS(DropClassification)

public:
    static DropRequest classify(const QList<QUrl>& urls);
};
