#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

// The copy of an unsaved show that survives a crash. Every running program
// holds one numbered place in the folder, guarded by a lock file, so two
// programs never write over each other's copy and a copy is only offered
// when the program that wrote it is gone.
class RecoveryStore
{
public:
    struct Recovered
    {
        QByteArray showBytes;
        // Where the show's pictures were sought by their bare names: the
        // folder of the show file that was open, or empty.
        QString showFolder;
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
    // over into this program's place; nullopt when there is none.
    std::optional<Recovered> takeLeftBehind();

    // Writes the copy through a safe write: a crash during the write leaves
    // the previous copy. False when it could not be written.
    // The companion, when not empty, is kept beside it; an empty one
    // removes an earlier companion.
    bool write(const QByteArray& showBytes, const QString& showFolder,
               const QByteArray& companionBytes = {});
    // Removes this program's copy: the show was saved or closed cleanly.
    void remove();

    QString showPath() const;

    static constexpr int Places = 8;

private:
    QString placePath(int place, const QString& suffix) const;

    QString m_folder;
    int m_place = 0;
    std::unique_ptr<QLockFile> m_lock;
};
