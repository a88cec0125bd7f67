#include "music_playback.h"

#include "document/picture_search.h"
#include "platform/program_modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool isNoMusic(const QString& musicPath)
{
    return musicPath.isEmpty() || musicPath == u"C:\\Musik";
}

QString musicFile(const QString& musicPath, const QString& showFolder)
{
    if (isNoMusic(musicPath))
        return {};
    const QFileInfo stored(musicPath);
    if (stored.isFile())
        return stored.absoluteFilePath();
    if (showFolder.isEmpty())
        return {};
    return pictureInShowFolder(showFolder, QString(), musicPath);
}

namespace {
QString moduleName()
{
    return QStringLiteral("kormel_music");
}

// Not owned here: whoever sets it must keep the factory alive as long as music may be created.
MusicFactory* builtIn = nullptr;

MusicFactory* factory(QString* problem)
{
    // A handed-over factory wins, and the module is then not loaded at all.
    if (builtIn)
        return builtIn;
    const ProgramModules::Loaded loaded = ProgramModules::load(moduleName());
    // The cast gives null both for a failed load and for an object that does not implement this
    // interface version.
    auto* found = qobject_cast<MusicFactory*>(loaded.instance);
    if (!found && problem) {
        // Said inside a sentence of its own.
        *problem = loaded.problem;
        // The texts below add their own full stop, so "Not found." is stored as "Not found" to
        // avoid two in a row.
        if (problem->endsWith(u'.'))
            problem->chop(1);
    }
    return found;
}

// Without the module the show runs in silence and says why, as for music
// that cannot be played.
class SilentPlayback final : public MusicPlayback
{
public:
    explicit SilentPlayback(QString problem) : m_problem(std::move(problem)) {}

    bool start(const QString& musicPath, const QString&) override
    {
        // A show without music also gets false, but no notice, since nothing is missing.
        if (!isNoMusic(musicPath))
            tell(QCoreApplication::translate("ShowMusic",
                                             "Die Musik „%1“ kann nicht abgespielt werden: "
                                             "%2. Die Show läuft ohne Musik.")
                     .arg(QDir::toNativeSeparators(musicPath), m_problem));
        return false;
    }
    void stop() override {}
    void stopNow() override {}
    QString playingFile() const override { return {}; }

private:
    QString m_problem;
};

// Reports the failure from within measure() itself, so onFailed must be set before the call.
class NoMeasure final : public MusicMeasure
{
public:
    explicit NoMeasure(QString problem) : m_problem(std::move(problem)) {}

    void measure(const QString& file) override
    {
        if (onFailed)
            onFailed(QCoreApplication::translate("MusicLength",
                                                 "Die Länge der Musik „%1“ lässt sich nicht "
                                                 "bestimmen: %2.")
                         .arg(QDir::toNativeSeparators(file), m_problem));
    }

private:
    QString m_problem;
};
} // namespace

void useBuiltInMusic(MusicFactory* factory)
{
    builtIn = factory;
}

std::unique_ptr<MusicPlayback> createMusicPlayback()
{
    QString problem;
    if (MusicFactory* found = factory(&problem))
        return found->createPlayback();
    return std::make_unique<SilentPlayback>(problem);
}

std::unique_ptr<MusicMeasure> createMusicMeasure()
{
    QString problem;
    if (MusicFactory* found = factory(&problem))
        return found->createMeasure();
    return std::make_unique<NoMeasure>(problem);
}
