#pragma once
// The SVG pictures the windows show (tool bar, status bar, overview,
// information dialog), each drawn from its file once per size, device pixel
// ratio and placement and then kept in memory for the process. From one
// start to the next a folder on disk (the user's cache folder) keeps the
// pictures of the first frame: one file each, named by the SVG file's
// content, the size in device pixels, the ratio and the placement, so a
// later start shows them without parsing an SVG file. A file that is
// damaged, cut short or not the picture its name says is not used: the
// picture is drawn from its SVG file and its file written anew.

#include <QImage>
#include <QString>

class QPainter;
class QRect;
class QSize;

namespace tad::ui {

// How a picture fills its box.
enum class Platzierung {
    Fuellen, // the whole box, stretched as the box is
    Mitte,   // its proportions kept, centred
    Links,   // its proportions kept, from the left edge at the box's full height
};

// The picture of the SVG file pfad drawn into a transparent image of groesse
// (device-independent pixels) at ratio dpr, which the image carries. A null
// image when pfad holds no picture.
QImage svgBild(const QString &pfad, const QSize &groesse, qreal dpr, Platzierung platz = Platzierung::Fuellen);

// Draws that picture into box with p. Where p does not draw on whole device
// pixels at the device's ratio (a ratio of 1.5, a printer), the SVG file is
// drawn right there instead, as an image would come out blurred.
void svgZeichnen(QPainter &p, const QRect &box, const QString &pfad, Platzierung platz = Platzierung::Fuellen);

// The folder on disk, for one start-up. Opened, its files are read in a
// thread of their own (the pictures in memory are dropped), and pictures
// drawn anew are noted for it. Closed,
// those are written to it and the files nobody asked for are removed, again
// in a thread of their own, so it holds what the next start shows first;
// pictures then come from memory or their SVG files only.
// bildablageAbwarten returns once that thread is done.
void bildablageOeffnen(const QString &ordner);
void bildablageSchliessen();
void bildablageAbwarten();

} // namespace tad::ui
