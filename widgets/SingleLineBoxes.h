#pragma once

class QApplication;

// A single-line box never holds a line break or a tab: text pasted or
// dropped into one has each run of them turned into one blank, so that a
// name copied from a letter prints on its row. Set up once for the
// application; texts the program puts into the boxes itself are left alone.
void pola_jednowierszowe(QApplication& app);
