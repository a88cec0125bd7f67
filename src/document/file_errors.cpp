#include "file_errors.h"

#include <QFileInfo>

#include <cerrno>

QString fileErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Dafür fehlt die Berechtigung.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOENT:
        return QStringLiteral("Die Datei oder der Ordner wurde nicht gefunden.");
    case EISDIR:
        return QStringLiteral("Das ist ein Ordner.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang.");
    case EFBIG:
        return QStringLiteral("Die Datei ist zu groß.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Lese- oder Schreibfehler.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade benutzt.");
    case ELOOP:
        return QStringLiteral("Der Pfad enthält zu viele Verknüpfungen.");
    case ENOMEM:
        return QStringLiteral("Der Arbeitsspeicher reicht nicht aus.");
    case EEXIST:
        return QStringLiteral("Die Datei gibt es schon.");
    case 0:
        return QStringLiteral("Der Grund ist nicht bekannt.");
    default:
        return QStringLiteral("Systemfehler Nummer %1.").arg(errorNumber);
    }
}

QString writeFailureText(int errorNumber, const QString& path)
{
    const QFileInfo target(path);
    if (target.isDir())
        return fileErrorText(EISDIR);
    if (errorNumber != 0)
        return fileErrorText(errorNumber);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return fileErrorText(ENOENT);
    if (!folder.isDir())
        return fileErrorText(ENOTDIR);
    if (!folder.isWritable() || (target.exists() && !target.isWritable()))
        return fileErrorText(EACCES);
    return fileErrorText(0);
}
