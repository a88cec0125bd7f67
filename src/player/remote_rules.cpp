#include "remote_rules.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>

std::optional<RemoteCommand> remoteCommand(QByteArrayView message)
{
    if (message == "next")
        return RemoteCommand::Next;
    if (message == "previous")
        return RemoteCommand::Previous;
    if (message == "black")
        return RemoteCommand::Black;
    if (message == "end")
        return RemoteCommand::End;
    return std::nullopt;
}

QByteArray newRemoteCode()
{
    // QRandomGenerator::system() reads the operating system's secure source
    // (getrandom on Linux), never a seeded generator.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    return QByteArray(reinterpret_cast<const char*>(words.data()), qsizetype(sizeof words)).toHex();
}

bool sameCode(QByteArrayView given, QByteArrayView expected)
{
    // Every byte of the expected code is looked at, whatever the given one
    // holds; a length that differs fails only at the end.
    unsigned difference = given.size() == expected.size() ? 0U : 1U;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const char other = i < given.size() ? given[i] : char(0);
        difference |= unsigned(uchar(other) ^ uchar(expected[i]));
    }
    return difference == 0 && !expected.isEmpty();
}

bool CommandRateLimit::admit(qint64 nowMs)
{
    if (m_lastMs && nowMs > *m_lastMs)
        m_tokens =
            std::min<double>(burst, m_tokens + double(nowMs - *m_lastMs) * perSecond / 1000.0);
    if (!m_lastMs || nowMs > *m_lastMs)
        m_lastMs = nowMs;
    if (m_tokens < 1)
        return false;
    m_tokens -= 1;
    return true;
}
