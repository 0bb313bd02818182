#pragma once
// The elements of the overview drawing and where they lie.
//
// Every element is a child widget of picOverView whose objectName is the
// element's name; an element of a control array carries its index after an
// underscore: "picSAlert_1", "Image3_0", "imgImp_1". Pictures are Bild
// widgets (property "bild" = the picture shown, "" = none); the click areas
// of the drawing (Image3, Image4, Image7, ...) are Bild widgets without a
// picture of their own; labels are QLabel, txtHauptText a read-only text box.
//
// The keyboard and assistive technology meet the elements through the
// reading order of lesefolge.h; a new element a person should reach is a
// row there.

#include <QString>

namespace tad::ui {

class Zeichnung;

// Creates every element on z, in stacking order: background, frames,
// pictures, labels, then the click areas on top.
void zeichnungAufbauen(Zeichnung *z);

// Name of element i of a control array: "picSAlert" and 1 give "picSAlert_1".
QString feldName(const char *name, int i);

} // namespace tad::ui
