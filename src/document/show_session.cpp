#include "show_session.h"

#include "conversions.h"

ShowSession::ShowSession(QObject* parent) : QObject(parent) {}

void ShowSession::setPageText(const QString& text)
{
    if (text == m_pageText)
        return;
    m_pageText = text;
    emit pageChanged();
}

void ShowSession::refreshPage()
{
    emit pageChanged();
}

double ShowSession::pageValue() const
{
    return leadingNumberValue(m_pageText);
}

std::optional<int> ShowSession::page() const
{
    return rounded<int>(pageValue());
}

void ShowSession::setFileName(const QString& path)
{
    if (m_document.CurrentFileName == path)
        return;
    m_document.CurrentFileName = path;
    emit fileChanged();
}

QString ShowSession::showFolder() const
{
    return folderPart(m_document.CurrentFileName);
}

void ShowSession::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void ShowSession::notifySlidesChanged(int first, int last)
{
    emit slidesChanged(first, last);
    setModified(true);
}

void ShowSession::notifyShowReplaced()
{
    emit showReplaced();
}

QString ShowSession::musicPath() const
{
    return m_document.Dias(1)->MusicPath;
}

void ShowSession::setMusicPath(const QString& path)
{
    DiaRecord& first = *m_document.Dias(1);
    if (first.MusicPath == path)
        return;
    first.MusicPath = path;
    emit musicChanged();
    setModified(true);
}
