#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class MovementList;

// The texts of one column of a movement list, top to bottom.
QStringList kolumna(const MovementList* lista, int k);

// Stored documents of an own account for the statement and collective order
// tests. Each returns the new document's nr_id; bufor 0 is approved, 1 a
// working copy.

// An own company with the account "12 34567890 1111222233334444" as its
// suggested one; the default company when `domyslna`.
qint32 nasza_firma(const QString& nazwa, bool domyslna);

int przelew(qint32 id_my, const QDate& data, const QString& kwota, const QString& odbiorca,
            const QString& tytul, int bufor = 0);
int wplyw(qint32 id_my, const QDate& data, const QString& kwota, const QString& od_kogo, const QString& tytul,
          int bufor = 0);
// The tax office every tax payment of the fixtures goes to.
inline const QString kUrzadSkarbowy = QStringLiteral("Urząd Skarbowy Kraków-Krowodrza");

int podatek(qint32 id_platnik, const QDate& data, const QString& kwota, const QString& zobowiazanie,
            int bufor = 0);
int zus(qint32 id_platnik, const QDate& data, const QString& kwota, const QString& celkontozus,
        int bufor = 0);
