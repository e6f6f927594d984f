#pragma once

class QWidget;

// Sets the window's Tab order to the order its boxes are read in: row by row
// from the top, left to right within a row (boxes whose middles lie within
// half a box's height share a row). For windows whose boxes are made in
// another order than they are laid out; call once the layout is complete.
void kolejnosc_czytania(QWidget* okno);
