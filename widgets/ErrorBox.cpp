/*
 * pokaz_blad shows as a critical message exactly the text that tekst_bledu builds, so a caller
 * that collects the text gets the same wording as the box.
 */
#include "widgets/ErrorBox.h"

#include "widgets/Messages.h"

QString tekst_bledu(const QString& opis, int numer, const QString& klasa, const QString& funkcja) {
  return QStringLiteral("wystąpił następujący błąd: Numer: ") + QString::number(numer) +
         QStringLiteral("; Opis: ") + opis + QStringLiteral("; Klasa: ") + klasa +
         QStringLiteral(";Funkcja:") + funkcja;
}

void pokaz_blad(const QString& opis, int numer, const QString& klasa, const QString& funkcja) {
  messages().show(tekst_bledu(opis, numer, klasa, funkcja), kTytulProgramu, Messages::Icon::Critical);
}
