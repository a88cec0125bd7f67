/*
 * Finds a plugin by name, loads it through QPluginLoader and remembers the outcome for the rest of
 * the process. load() walks the list from folders() and takes the first regular file that matches.
 * If that file then fails to load, the later folders are not tried and the loader's error text
 * goes into the result.
 */
#include "program_modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPluginLoader>

namespace ProgramModules {

QStringList folders()
{
    QStringList result;
    const QString chosen = qEnvironmentVariable("KORMEL_MODULE_DIR");
    if (!chosen.isEmpty())
        result << chosen;
    const QDir program(QCoreApplication::applicationDirPath());
    result << program.path()
           << QDir::cleanPath(program.filePath(QStringLiteral(KORMEL_MODULE_DIR_FROM_PROGRAM)));
    return result;
}

Loaded load(const QString& name)
{
    static QMutex guard;
    static QHash<QString, Loaded> known;
    // Held through the search and the load, so two threads cannot both load a module. QMutex is
    // not recursive: a module's root object must not call load() while it is being constructed.
    const QMutexLocker lock(&guard);
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;

    Loaded loaded;
    const QString file = name + QStringLiteral(".so");
    QString path;
    for (const QString& folder : folders()) {
        const QFileInfo candidate(QDir(folder).filePath(file));
        if (candidate.isFile()) {
            path = candidate.absoluteFilePath();
            break;
        }
    }
    if (path.isEmpty()) {
        loaded.problem =
            QCoreApplication::translate("ProgramModules", "Das Modul „%1“ ist nicht installiert.")
                .arg(file);
    } else {
        // Kept loaded for the rest of the run: its objects may live as long.
        QPluginLoader loader(path);
        loaded.instance = loader.instance();
        if (!loaded.instance)
            loaded.problem = QCoreApplication::translate(
                                 "ProgramModules", "Das Modul „%1“ lässt sich nicht laden: %2")
                                 .arg(QDir::toNativeSeparators(path), loader.errorString());
    }
    // Failures are kept too, so a module installed during the run is found only after a restart.
    known.insert(name, loaded);
    return loaded;
}

} // namespace ProgramModules
