#pragma once

#include "document.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Builds the items of a show file: one item per line, CR LF, text items in
// double quotes. The bytes are Windows-1252 unless a text cannot be held
// there, in which case the whole file is UTF-8.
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

    QByteArray bytes() const;
    // Room for this many bytes ahead, so a long show is not copied while it
    // grows.
    void reserve(qsizetype bytes);

private:
    void appendEncoded(QStringView value);
    void switchToUtf8();
    // Room for n more bytes at the end; returns where they go. Inline, as
    // every item passes here and nearly always finds the room.
    char* extend(qsizetype n)
    {
        if (m_room - m_used < n) [[unlikely]]
            makeRoom(n);
        char* at = m_data + m_used;
        m_used += n;
        return at;
    }
    void makeRoom(qsizetype n);
    // Resizes the array to size bytes and takes its new place.
    void grow(qsizetype size);
    void append(const char* data, qsizetype n);

    // Every item with its line end, in the order written, already encoded:
    // Windows-1252 until a text needs UTF-8, then all of it UTF-8. The
    // array runs ahead of what is written (m_used) so that appending is a
    // plain copy; bytes() cuts it to size. m_data and m_room are the array's
    // characters and size as last taken, so that appending checks one number.
    mutable QByteArray m_bytes;
    char* m_data = nullptr;
    mutable qsizetype m_room = 0;
    qsizetype m_used = 0;
    bool m_utf8 = false;

    // Number items written recently, by the bits of their value: the item
    // with its line end, its length in the last byte (0: no entry).
    struct NumberItem
    {
        quint32 bits = 0;
        char text[16] = {};
    };
    static constexpr int recentNumbersBits = 8;
    NumberItem m_recentNumbers[1 << recentNumbersBits];
};

// The file "Speichern" writes: the screen size, MusicPath of slot 1, then
// every slide up to the first empty slot.
QByteArray showFileBytes(const Document& document, QSize screenPixels);

// One slide record as far as the file holds it: a record cut short by the end
// of the file has fewer items, and the fields it lacks keep their old values.
struct ShowFileRecord
{
    QStringList items; // raw items in record order, 1 to 19 of them
};

struct ShowFileContent
{
    // 0 when the file holds no number there; then no rescaling happens.
    double screenWidth = 0;
    double screenHeight = 0;
    QString musicPath;
    bool hasMusicPath = false;           // false when the file ends before the third item
    std::vector<ShowFileRecord> records; // at most Document::Capacity
};

// Parses show file bytes: Windows-1252, or UTF-8 when the bytes are valid
// UTF-8 with multi-byte sequences; CR LF, LF or CR line ends; items split at
// commas and line ends, quoted items running across line ends. Never fails on
// content; only a file without any item gives std::nullopt.
std::optional<ShowFileContent> parseShowFile(const QByteArray& bytes);

// Replaces the show by what was read: every slot emptied, the records applied
// over what the slots held (fields the file lacks keep their values), DiaCount
// set to the slides before the first empty slot, positions and font sizes
// rescaled from the file's screen to screenPixels.
void applyShowFile(Document& document, const ShowFileContent& content, QSize screenPixels);
