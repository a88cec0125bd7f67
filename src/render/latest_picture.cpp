/*
 * Each want() or forget() raises m_wish, and a decode carries the number it started under, so
 * finished() delivers a result only while that number is current. An overtaken decode just frees
 * its slot, which startWanted() gives to the newest wish.
 */
#include "latest_picture.h"

#include "decode_ahead.h"

#include <utility>

LatestPicture::LatestPicture(DecodeAhead& pictures, QObject* parent)
    : QObject(parent), m_pictures(pictures), m_generation(pictures.generation())
{}

void LatestPicture::want(const QString& path, QSize size, Delivery onReady)
{
    // Decodes of a replaced show never report back.
    if (m_pictures.generation() != m_generation) {
        m_generation = m_pictures.generation();
        // Without this reset, two decodes that never report would hold m_running at maxDecodes and
        // block every later wish.
        m_running = 0;
    }
    ++m_wish;
    if (std::optional<LoadedPicture> picture = m_pictures.cached(path, size)) {
        m_onReady = {};
        onReady(picture);
        return;
    }
    m_path = path;
    m_size = size;
    m_onReady = std::move(onReady);
    m_started = false;
    startWanted();
}

void LatestPicture::forget()
{
    ++m_wish;
    m_onReady = {};
}

void LatestPicture::startWanted()
{
    if (!m_onReady || m_started || m_running >= maxDecodes)
        return;
    m_started = true;
    ++m_running;
    m_pictures.fetch(m_path, m_size, this,
                     [this, wish = m_wish](const std::optional<LoadedPicture>& picture) {
                         finished(wish, picture);
                     });
}

void LatestPicture::finished(quint64 wish, const std::optional<LoadedPicture>& picture)
{
    --m_running;
    if (wish == m_wish && m_onReady) {
        // Emptied before the call, so that onReady may itself call want() without losing the new
        // wish.
        const Delivery onReady = std::exchange(m_onReady, {});
        onReady(picture);
        return;
    }
    // A wish that came while this picture was decoded may start now.
    startWanted();
}
