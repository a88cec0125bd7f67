#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// The rules the phone remote keeps, apart from any network code: what a
// phone may ask, how often, and the code without which it may ask nothing.

// What a phone may ask of the show: the page's four buttons.
enum class RemoteCommand
{
    Next,     // "Weiter"
    Previous, // "Zurück"
    Black,    // "Schwarz": black screen on, or off again
    End,      // "Ende"
};

// A message from a phone is one of the words "next", "previous", "black" and
// "end", exactly; anything else (another word, another case, blanks, JSON,
// a longer text) is no command.
std::optional<RemoteCommand> remoteCommand(QByteArrayView message);

// The largest message a phone may send; a longer one is dropped unread.
constexpr qint64 largestRemoteMessage = 64;

// A fresh code for one run of the server: 128 bits from the system's
// cryptographic source, as 32 lower-case hexadecimal digits.
QByteArray newRemoteCode();

// Whether a code a phone gave is the server's. Takes the same time whatever
// the two hold in common, so the time of an answer gives nothing away.
bool sameCode(QByteArrayView given, QByteArrayView expected);

// Commands admitted per phone: a burst of a few at once (a quick double tap),
// then a steady few per second; what comes faster is dropped. The time is
// the caller's monotonic clock in milliseconds.
class CommandRateLimit
{
public:
    static constexpr int burst = 5;
    static constexpr int perSecond = 5;

    bool admit(qint64 nowMs);

private:
    double m_tokens = burst;
    std::optional<qint64> m_lastMs;
};
