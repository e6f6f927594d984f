#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QSqlQuery;
struct ZusPayment;

// The record of the ZUS documents (kartotekazus) and ZUS templates
// (kartotekazuscykl). It keeps no state of its own: it stores biezacy_zus
// and loads a stored row into it. Every operation reports its own errors in
// the standard error box.
class ZusRecord {
 public:
  // Loads the stored document or template into biezacy_zus and shows it on
  // the ZUS screen; a template comes dated today.
  void edytuj_wybrany(qint32 nr_id);
  void edytuj_wybrany_cykl(qint32 nr_id);

  // Stores biezacy_zus as a new document or template; false when it was
  // not stored (the error has been shown). A failed write leaves no row.
  bool zapisz_kartoteka();
  bool zapisz_kartoteka_cykl();
  // Stores the document given as a new document, as zapisz_kartoteka does.
  bool zapisz_kartoteka(const ZusPayment& d);

 private:
  void wczytaj(const QString& tabela, qint32 nr_id, const QString& funkcja, bool szablon);
  void edytuj_do_zmiennej(QSqlQuery& q, qint32 nr_id, bool szablon);
  bool zapisz_nowy_rekord(const QString& tabela, const ZusPayment& d, const QString& funkcja);
};

// What shows biezacy_zus once a stored row has been loaded into it (the
// ZUS screen registers it); nothing is shown while none is registered.
void zarejestruj_pokaz_zus(std::function<void()> pokaz);
