#pragma once

#include <QString>

#include <functional>

class ShowSession;
class SlideSorter;

// The sorter as a view of the session: it shows what the show holds now and
// marks the page on view; its moves and removals are undoable changes of
// the show, after which the page turns to the slide they name, and a slide
// it asks for is turned to. Merging slides that cannot be merged (more than
// four pictures) is refused through `refuse` with the reason.
void followSession(SlideSorter& sorter, ShowSession& session,
                   const std::function<void(const QString&)>& refuse);
