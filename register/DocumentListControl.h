#pragma once

#include <QList>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "storage/PagedRows.h"

class DocumentListModel;
class RowListView;
class QTreeWidget;
class QWidget;

// The logic of the document register's list, shared by the register window
// (form 2) and the cyclic documents window (form 3): the columns of a kind,
// the group tree and the documents of a group (register only), and opening,
// approving and deleting the selected document or template. The kinds are
// 0 bank transfers, 1 ZUS payments, 2 tax payments.
class DocumentListControl {
 public:
  enum ListMode { kRejestr = 2, kCykliczne = 3 };

  // The form, the window that gets the list, and what refills the list
  // after a deletion or approval.
  DocumentListControl(int varnrformy, QWidget* okno, std::function<void()> odswiez);

  // The list (a report view whose last column, nr_id, stays hidden) and its
  // rows.
  RowListView* lista() const { return lista_; }
  DocumentListModel* model() const { return model_; }

  // The list's columns for the kind (the rows are dropped).
  void MakeColumns(int rodzaj);

  // Builds the group tree from grupa_kartoteka level by level: top-level
  // groups sorted by label, children in the order they were added, every
  // node with the image "close"; the first node added is expanded.
  static void wypelnij_drzewo2_robocze(QTreeWidget* drzewo);

  // Fills the list with the documents of the group and kind (register);
  // true when documents were listed. The headings list nothing.
  bool GetTitles(int pubID, int rodzaj);
  // The rows GetTitles lists for the group and kind, as a query; none for
  // a heading.
  static std::optional<PagedRows::Part> dokumenty_grupy(int pubID, int rodzaj);

  // Opens the selected document (register) or template (cyclic window) in
  // the entry screen of the kind. In the register a working copy (a group
  // above 8) may be marked for removal once it is printed again.
  void otworz_aktualny_dokument(int rodzaj, int grupa = 0);
  // Deletes the selected document (register) after the question.
  void usun_zaznaczony_dokument(int rodzaj);
  // Deletes the selected template (cyclic window) after the question.
  void usun_zaznaczony_dokument_cykl(int rodzaj);
  // Approves the selected document after the question: ktoradata 0 keeps
  // its date, 1 dates it today.
  void zatwierdz_zaznaczony_dokument(int rodzaj, int ktoradata);

  // nr_id of every selected row, in list order (the register lets several
  // rows be selected for the bank export and for printing them in one run;
  // opening, approving and deleting take the first of them).
  QList<qint32> zaznaczone() const;

  // The print dialog's removal of a printed working copy after a print of a
  // document of the kind (0 bank, 1 ZUS, 2 tax): deletes the marked
  // document when it is of that kind (the printed document has been stored
  // approved in its place); true when it did. Any other document stays,
  // whatever the register shows.
  static bool usun_z_bufora(int nr_id_usun, int rodzaj);

 private:
  // nr_id of the selected row.
  std::optional<qint32> zaznaczony() const;
  void usun(int rodzaj, bool cykl);

  int forma_;
  RowListView* lista_;
  DocumentListModel* model_;
  std::function<void()> odswiez_;
};
