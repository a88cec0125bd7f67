#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

class EditorWindow;
class Platform;
class ShowSession;
struct DiaRecord;
struct DiaTextRecord;

// The editor window's page view: what draws the page the way the player will
// show it, its picture (decoded at the scale the page is shown at), its
// caption and its background, on the window's page controls.
class EditorPageView
{
public:
    EditorPageView(EditorWindow& window, ShowSession& session, Platform& platform);

    // The page's background from a colour number; false when it is not one.
    bool setPageBackground(qint64 colorNumber);
    // The device pixels per page pixel.
    qreal shownPixelRatio() const;
    // The slide dialog's commit shows the committed slide's look on the page
    // before the page is drawn again.
    void previewSlideLook(const DiaRecord& dia, const DiaTextRecord& caption);

    void loadPagePicture(QSize shownSize, std::optional<int> page, QImage& decodedFromPath);
    void showPictureArea(const DiaRecord& dia, QSize shownSize);
    void setCaptionColor(const QString& foreColor);
    void applyCaptionFont(const DiaTextRecord& caption);
    void sizeCaptionToText();
    // Moves the caption back inside the page where its size took it past
    // an edge.
    void keepCaptionOnPage();
    // The page is as large as the show's screen, also after that changed.
    void followShowScreen();
    // The page's picture decoded again for the scale the page is shown at.
    void reloadPagePicture();
    // Asks for the next two pages and the one before at their shown sizes.
    void requestPagesAround(int page);

private:
    EditorWindow& m_window;
    ShowSession& m_session;
    Platform& m_platform;
};
