#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class RowListView;
class QWidget;

// "Eksport CSV…" of the lists: the rows go to a file that a spreadsheet
// opens (see formats/CsvFile.h).

// The header and every row of the view as it shows them: its visible
// columns in their order, all rows of its model (fetched as needed).
void wiersze_widoku(RowListView& widok, QStringList* naglowek, std::vector<QStringList>* wiersze);

// Asks where to save (the home folder, under the suggested name), writes the
// rows and says how many went out; a list without rows is not written.
void eksportuj_csv(QWidget* rodzic, const QString& proponowana_nazwa, const QStringList& naglowek,
                   const std::vector<QStringList>& wiersze);

// The choice of the file (tests set their own); an empty path cancels.
using CsvFileChoice = std::function<QString(QWidget* rodzic, const QString& proponowany)>;
void ustaw_wybor_pliku_csv(CsvFileChoice wybor);
