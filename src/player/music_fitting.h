#pragma once

#include <QString>

#include <functional>
#include <memory>

class MusicMeasure;
class ShowSession;

// "Anzeigedauer an Musik anpassen": the show's music is measured (the media
// framework loads the first time), and every slide's display time is set so
// that the show lasts as long as the music, as one step that can be undone.
// What happened, or why nothing did, is a notice for the status bar.
class MusicFitting
{
public:
    MusicFitting(ShowSession& session, std::function<void(const QString& text)> notice);
    ~MusicFitting();

    void fit();

private:
    MusicMeasure& measure();

    ShowSession& m_session;
    std::function<void(const QString&)> m_notice;
    std::unique_ptr<MusicMeasure> m_measure;
};
