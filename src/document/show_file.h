#pragma once

#include "document.h"
#include "show.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Builds the items of a show file: one item per line, CR LF, text items in
// double quotes (a double quote inside becomes a single one, a NUL is
// dropped). The bytes are Windows-1252 unless a text cannot be held there or
// the Windows-1252 bytes would read as UTF-8; then the whole file is UTF-8,
// with a byte-order mark where UTF-8 alone would read as Windows-1252. Every
// file written reads back to the same texts.
class ShowFileWriter
{
public:
    void number(float value);
    void text(const QString& value);
    // The 19 items of one slide record; item 1 is picturePath (the export
    // writes the copy's path there), items 2 to 19 come from the records.
    void slideRecord(const DiaRecord& dia, const DiaTextRecord& caption,
                     const QString& picturePath);
    void slideRecord(const DiaRecord& dia, const DiaTextRecord& caption)
    {
        slideRecord(dia, caption, dia.PicturePath);
    }

    // The file as written so far.
    QByteArray bytes() const;
    // Room for this many more bytes, so a long show is not copied while it
    // grows.
    void reserve(qsizetype bytes);

private:
    void appendEncoded(const QString& value);

    // Every item with its line end, in the order written: Windows-1252 until
    // a text does not fit there, then all of it UTF-8.
    QByteArray m_bytes;
    bool m_utf8 = false;
};

// The `.dia` codec, writing: the show's screen size, its music, then every
// slide's record. What the file has no place for (DiaRecord::Extras,
// ExtraPictures) is left to the companion file.
QByteArray showFileBytes(const Show& show);
// The file "Speichern" writes from the document's slots: the screen size,
// MusicPath of slot 1, then every slide up to the first empty slot.
QByteArray showFileBytes(const Document& document, QSize screenPixels);

// One slide record as far as the file holds it: a record cut short by the end
// of the file has fewer items, and the fields it lacks keep their old values.
struct ShowFileRecord
{
    QStringList items; // raw items in record order, 1 to 19 of them
};

struct ShowFileContent
{
    // The file's screen; a value of 0 or below means no rescaling happens.
    double screenWidth = 0;
    double screenHeight = 0;
    QString musicPath;
    bool hasMusicPath = false;           // false when the file ends before the third item
    std::vector<ShowFileRecord> records; // at most Document::Capacity
    // The file holds more records than the show has slots; the first
    // Document::Capacity were read, the rest left out. A save over such a
    // file would lose them.
    bool recordsLeftOut = false;
};

// Parses show file bytes. The text is UTF-8 when the file starts with a UTF-8
// byte-order mark, or when it is valid UTF-8 with multi-byte sequences that
// give only characters Western European text holds; any other file is
// Windows-1252. CR LF, LF or CR line ends; items split at commas and line
// ends, quoted items running across line ends. std::nullopt for bytes that are
// no show file: a file holding NUL bytes, or whose first two items are not the
// numbers of the screen size.
std::optional<ShowFileContent> parseShowFile(const QByteArray& bytes);

// Far beyond any real show (10000 slides take a few MB), and small enough to
// hold in memory.
constexpr qint64 largestShowFileBytes = qint64(1) << 30;

enum class ShowFileProblem
{
    None,
    Folder,
    NotARegularFile, // a FIFO, a device, a socket: reading could hang or never end
    TooLarge,        // above largestShowFileBytes
    CannotRead,      // the system's reason is in systemReason
    NotAShow,        // parseShowFile() refused the bytes
};

struct ShowFileReading
{
    std::optional<ShowFileContent> content; // set exactly when problem is None
    ShowFileProblem problem = ShowFileProblem::None;
    QString systemReason;
    // The bytes read, as the companion file names them: size and SHA-256.
    qint64 size = 0;
    QByteArray sha256; // hex
};

// Reads and parses the show file at path. Only regular files are opened, so
// that a FIFO or a device named like a show neither blocks nor fills memory.
ShowFileReading readShowFile(const QString& path);

// Why a reading failed, in the words the open failure message uses.
QString readingFailureReason(const ShowFileReading& reading);

// Replaces the show by what was read: every slot emptied, the records applied
// over what the slots held (fields the file lacks keep their values), DiaCount
// set to the slides before the first empty slot, positions and font sizes
// rescaled from the file's screen to screenPixels.
void applyShowFile(Document& document, const ShowFileContent& content, QSize screenPixels);

// The `.dia` codec, reading: the show a parsed file describes, laid out for
// screenPixels (rescaled as applyShowFile does). Fields a record cut short
// lacks hold what a new show's slot holds; the show ends at the first record
// without a picture path, and its counter is its count of slides.
Show showFromFile(const ShowFileContent& content, QSize screenPixels);
