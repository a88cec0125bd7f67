#pragma once

#include "render/slide_look.h"

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>

class Document;
class QWidget;
struct PictureBox;

// How long the show plays by its display times, in milliseconds (slides
// without a display time count 0), and a length as "m:ss" ("h:mm:ss" from
// an hour on).
double showLength(const Document& document);
QString lengthText(double milliseconds);

// The page's widgets take a slide's look by the rules of render/slide_look.h.

void setWidgetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// Moves the caption beside the picture by the placement word, kept inside a
// page of the given size; a word that places nothing, or a place no widget
// can take, leaves it where it is.
void placeCaptionBeside(QWidget* caption, const QString& alignment, const PictureBox& picture,
                        QSize page);

// The caption's text as far as a screen of the given size can show it in
// either of two fonts (the page measures a caption in the font of the page
// before, then applies its own): see captionPartShown.
QString captionTextShown(const QString& text, QSize screen, const QFont& before,
                         const QFont& after);
