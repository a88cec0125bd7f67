/*
 * Turns system error numbers into German sentences for the user, and looks for a likely reason
 * when a write failed without leaving a number. The second function answers through the first by
 * handing it an errno constant, so the wording stands in one place.
 */
#include "file_errors.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

QString fileErrorText(int errorNumber)
{
    // Numbers that come to the same thing for the user share one text: a used-up quota reads like
    // a full disk.
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("FileErrors",
                                           "Auf dem Datenträger ist kein Platz mehr.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileErrors", "Dafür fehlt die Berechtigung.");
    case EROFS:
        return QCoreApplication::translate("FileErrors", "Der Datenträger ist schreibgeschützt.");
    case ENOENT:
        return QCoreApplication::translate("FileErrors",
                                           "Die Datei oder der Ordner wurde nicht gefunden.");
    case EISDIR:
        return QCoreApplication::translate("FileErrors", "Das ist ein Ordner.");
    case ENOTDIR:
        return QCoreApplication::translate("FileErrors", "Ein Teil des Pfades ist kein Ordner.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileErrors", "Der Name ist zu lang.");
    case EFBIG:
        return QCoreApplication::translate("FileErrors", "Die Datei ist zu groß.");
    case EIO:
        return QCoreApplication::translate(
            "FileErrors", "Der Datenträger meldet einen Lese- oder Schreibfehler.");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("FileErrors", "Es sind zu viele Dateien geöffnet.");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("FileErrors", "Die Datei wird gerade benutzt.");
    case ELOOP:
        return QCoreApplication::translate("FileErrors",
                                           "Der Pfad enthält zu viele Verknüpfungen.");
    case ENOMEM:
        return QCoreApplication::translate("FileErrors", "Der Arbeitsspeicher reicht nicht aus.");
    case EEXIST:
        return QCoreApplication::translate("FileErrors", "Die Datei gibt es schon.");
    // No error was recorded. writeFailureText ends here too when the path shows nothing wrong.
    case 0:
        return QCoreApplication::translate("FileErrors", "Der Grund ist nicht bekannt.");
    default:
        return QCoreApplication::translate("FileErrors", "Systemfehler Nummer %1.")
            .arg(errorNumber);
    }
}

QString writeFailureText(int errorNumber, const QString& path)
{
    // Tested before the number, so a folder as target gets the folder text whatever errno held.
    const QFileInfo target(path);
    if (target.isDir())
        return fileErrorText(EISDIR);
    if (errorNumber != 0)
        return fileErrorText(errorNumber);
    // Without a number the parent folder is examined first. For /a/b/c.dia that is /a/b: if it is
    // absent the answer is ENOENT, if it is a plain file ENOTDIR.
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return fileErrorText(ENOENT);
    if (!folder.isDir())
        return fileErrorText(ENOTDIR);
    // A file yet to be created needs only a writable folder; an existing one must be writable
    // itself as well.
    if (!folder.isWritable() || (target.exists() && !target.isWritable()))
        return fileErrorText(EACCES);
    return fileErrorText(0);
}
