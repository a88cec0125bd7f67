/*
 * Connects the sorter and the session in both directions. Changes in the session flow through
 * signals into the sorter's model and its marked slot. Requests from the sorter go the other way:
 * a ShowEdits function computes a changed show, session.apply takes it under a title, and the
 * session then turns to the page the edit names. The connections outlive this call and hold the
 * session by reference, so the session must exist as long as the sorter can send requests.
 */
#include "sorter_session.h"

#include "document/show_edits.h"
#include "document/show_session.h"
#include "document/slide_layout.h"
#include "slide_sorter.h"

#include <QCoreApplication>

void followSession(SlideSorter& sorter, ShowSession& session,
                   const std::function<void(const QString&)>& refuse)
{
    SlideListModel* model = &sorter.model();
    // Each slide composed on the screen the show is laid out for.
    const auto followScreen = [&session, model, dpi = sorter.logicalDpiY()] {
        model->setShowScreen(session.show().screen(), dpi);
    };
    followScreen();
    QObject::connect(&session, &ShowSession::slidesChanged, model, &SlideListModel::slidesChanged);
    // Slots run in the order they were connected, so the model has the new screen before it
    // handles the replaced show.
    QObject::connect(&session, &ShowSession::showReplaced, model, followScreen);
    QObject::connect(&session, &ShowSession::showReplaced, model, &SlideListModel::showReplaced);
    const auto markPage = [&session, window = &sorter] {
        // With no page, or a page below 1, the mark stays where it was.
        if (const std::optional<int> page = session.page(); page && *page >= 1)
            window->setCurrentSlot(*page);
    };
    QObject::connect(&session, &ShowSession::pageChanged, &sorter, markPage);

    QObject::connect(
        &sorter, &SlideSorter::moveRequested, &sorter,
        [&session](const QList<int>& chosen, int before) {
            if (chosen.isEmpty())
                return;
            const auto moved = ShowEdits::moveSlides(session.show(), chosen, before);
            // If the edit gives no result or apply returns false, the page does not turn.
            if (moved && session.apply(QCoreApplication::translate("Program", "Dias verschieben"),
                                       moved->show))
                session.turnTo(moved->page);
        });
    QObject::connect(
        &sorter, &SlideSorter::removeRequested, &sorter, [&session](const QList<int>& chosen) {
            if (chosen.isEmpty())
                return;
            // Without a page on view, slide 1 counts as the current one.
            const auto removed =
                ShowEdits::removeSlides(session.show(), chosen, session.page().value_or(1));
            if (removed && session.apply(QCoreApplication::translate("Program", "Dias entfernen"),
                                         removed->show))
                session.turnTo(removed->page);
        });
    QObject::connect(
        &sorter, &SlideSorter::mergeRequested, &sorter,
        [&session, refuse](const QList<int>& chosen) {
            const Show& show = session.show();
            const auto merged =
                ShowEdits::mergeSlides(show, chosen, mergedPictureArea(show.screen()));
            if (!merged) {
                refuse(
                    QCoreApplication::translate("Program", "Ein Dia zeigt höchstens vier Bilder."));
                return;
            }
            if (session.apply(QCoreApplication::translate("Program", "Zu einem Dia zusammenfassen"),
                              merged->show))
                session.turnTo(merged->page);
        });
    QObject::connect(&sorter, &SlideSorter::splitRequested, &sorter, [&session](int slot) {
        const auto split = ShowEdits::splitSlide(session.show(), slot);
        if (split &&
            session.apply(QCoreApplication::translate("Program", "Dia aufteilen"), split->show))
            session.turnTo(split->page);
    });
    QObject::connect(&sorter, &SlideSorter::pageRequested, &sorter,
                     [&session](int slot) { session.turnTo(slot); });
    // The signal reports later changes, so the page already on view is marked here.
    markPage();
}
