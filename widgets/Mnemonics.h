#pragma once

#include <QChar>
#include <QString>

class QApplication;
class QWidget;

// Alt+letter works every window without the mouse: each push button, check
// box, radio button, checkable frame and each label with a buddy box gets an
// underlined letter ('&' before it in its caption), and Alt with the letter
// clicks the button or puts the cursor into the label's box.
//
// The letters are given when a window is shown, so the screens build their
// captions without them; a widget hidden then gets its letter when it
// shows. Captions that hold an '&' keep theirs. In a window no letter
// serves twice; the pages of a tab or stacked widget, of which one shows at
// a time, share only the letters of the window around them, and a screen
// inside the main window keeps clear of the letters of its menu bar.
// Push buttons choose first, then the rest in the order they were made; a
// caption takes the first free letter that starts a word, else any free
// plain letter, else a digit, else a free Polish letter. When all of its
// letters are taken, a caption before it moves to another of its own where
// that makes room, so as many captions as the letters allow get one; a
// caption whose every letter serves another goes without.
void nadawaj_skroty(QApplication& app);

// Gives the letters in one window (or a screen inside the main window) now;
// captions that already hold one stay as they are.
void nadaj_skroty(QWidget* okno);

// A new caption for a button or a label whose letter was given: it keeps its
// letter when the new caption holds it, else it gets the next free one.
void zmien_podpis(QWidget* w, const QString& tekst);

// The caption as it reads, without the mark of its letter ("&&" is an '&').
QString bez_skrotu(const QString& podpis);

// The letter of a caption, lower case; a null QChar when it has none.
QChar litera_skrotu(const QString& podpis);
