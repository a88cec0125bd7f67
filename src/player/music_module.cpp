/*
 * Makes the music code loadable as a Qt plugin: the root object implements MusicFactory and passes
 * both creation calls on to the factory that showMusicFactory() returns.
 */
#include "player/music_playback.h"
#include "player/show_music.h"

#include <QObject>

namespace {
// The module's root object, which QPluginLoader hands to the program.
class MusicModule : public QObject, public MusicFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KORMEL_MUSIC_FACTORY_IID)
    Q_INTERFACES(MusicFactory)

public:
    std::unique_ptr<MusicPlayback> createPlayback() override
    {
        return showMusicFactory().createPlayback();
    }
    std::unique_ptr<MusicMeasure> createMeasure() override
    {
        return showMusicFactory().createMeasure();
    }
};
} // namespace

#include "music_module.moc"
