#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

// The copy of an unsaved show that survives a crash. Every running program
// holds one numbered place in the folder, guarded by a lock file, so two
// programs never write over each other's copy and a copy is only offered
// when the program that wrote it is gone. The folder is the user's alone
// (0700) and so is every copy in it (0600).
class RecoveryStore
{
public:
    struct Recovered
    {
        QByteArray showBytes;
        // Where the show's pictures were sought by their bare names: the
        // folder of the show file that was open, or empty.
        QString showFolder;
        // The show file that was open, or empty for a show never saved.
        QString showFile;
        // When the show was last changed, as far as the copy knows.
        QDateTime changed;
        // The show's companion file (what the .dia cannot hold), or empty.
        QByteArray companionBytes;
    };

    // Takes the first free place in folder (made when missing). Without one
    // (a read-only folder, every place taken) nothing is ever written.
    explicit RecoveryStore(const QString& folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    bool isUsable() const { return m_lock != nullptr; }

    // A copy left behind by a program that ended without removing it, taken
    // over into this program's place; nullopt when there is none. The old
    // copy is deleted only once this program's own copy is written and reads
    // back the same; until then it stays where it is, kept from any other
    // program, and remove() or keepAside() deal with it too.
    std::optional<Recovered> takeLeftBehind();

    // Writes the copy through the safe write: a crash or a full disk during
    // the write leaves the previous copy. A copy that is already there with
    // these bytes is not written again, so the copy's time is that of the
    // change. The companion, when not empty, is kept beside it; an empty one
    // removes an earlier companion. False when it could not be written.
    bool write(const QByteArray& showBytes, const QString& showFolder, const QString& showFile = {},
               const QByteArray& companionBytes = {});
    // Why the last write failed, in German; empty after one that succeeded.
    QString lastFailure() const { return m_lastFailure; }
    // Removes this program's copy: the show was saved or closed cleanly.
    void remove();
    // A copy that could not be opened is not offered again but kept for the
    // user under a name of its own; returns that file, empty when nothing
    // could be kept.
    QString keepAside();

    QString showPath() const;

    static constexpr int Places = 8;

private:
    QString placePath(int place, const QString& suffix) const;
    bool writeAt(int place, const QByteArray& showBytes, const QString& showFolder,
                 const QString& showFile, const QByteArray& companionBytes);
    void removeAt(int place);

    QString m_folder;
    int m_place = 0;
    std::unique_ptr<QLockFile> m_lock;
    // A place whose copy could not be taken over yet, held so no program
    // that starts meanwhile writes there; 0 when there is none.
    int m_heldPlace = 0;
    std::unique_ptr<QLockFile> m_heldLock;
    // What this program's place holds, as written last.
    std::optional<QByteArray> m_written;
    QString m_lastFailure;
};
