/*
 * Streams one archive entry through QIODevice. otworz() picks a source, walks the entry headers
 * and leaves libarchive standing at the matching entry; readData() then takes that entry's bytes
 * from the same handle, a_. close() frees the handle, and otworz() starts with it, so a device can
 * be reopened.
 */
#include "storage/PackedFile.h"

#include <archive.h>
#include <archive_entry.h>

#include <QFile>

PackedFile::PackedFile(QString sciezka) : sciezka_(std::move(sciezka)) {}

PackedFile::PackedFile(QByteArray tresc) : tresc_(std::move(tresc)) {}

PackedFile::~PackedFile() { close(); }

bool PackedFile::otworz(const QString& koncowka) {
  close();
  uszkodzenie_.clear();
  a_ = archive_read_new();
  archive_read_support_filter_all(a_);
  archive_read_support_format_all(a_);
  const int wynik = sciezka_.isEmpty()
                        ? archive_read_open_memory(a_, tresc_.constData(), static_cast<size_t>(tresc_.size()))
                        : archive_read_open_filename(a_, QFile::encodeName(sciezka_).constData(), 1 << 16);
  if (wynik != ARCHIVE_OK) {
    // The message is built before close() frees a_, which owns the error text.
    setErrorString(QStringLiteral("To nie jest archiwum, które program umie otworzyć (%1).")
                       .arg(QString::fromLocal8Bit(archive_error_string(a_))));
    close();
    return false;
  }
  archive_entry* wpis = nullptr;
  while (archive_read_next_header(a_, &wpis) == ARCHIVE_OK) {
    const QString nazwa = QString::fromUtf8(archive_entry_pathname_utf8(wpis));
    if (archive_entry_filetype(wpis) == AE_IFREG && nazwa.endsWith(koncowka, Qt::CaseInsensitive)) {
      nazwa_ = nazwa;
      return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
  }
  setErrorString(QStringLiteral("W archiwum nie ma pliku %1.").arg(koncowka));
  close();
  return false;
}

void PackedFile::close() {
  // When otworz() fails the device is not open yet, so this check skips QIODevice::close(), which
  // would reset the error string just set.
  if (isOpen()) QIODevice::close();
  if (a_) archive_read_free(a_);
  a_ = nullptr;
}

qint64 PackedFile::readData(char* dane, qint64 ile) {
  if (!a_) return -1;
  const la_ssize_t n = archive_read_data(a_, dane, static_cast<size_t>(ile));
  if (n < 0) {
    // Kept apart from errorString(), so the reason survives close(); the next otworz() clears it.
    uszkodzenie_ = QStringLiteral("Archiwum jest uszkodzone (%1).")
                       .arg(QString::fromLocal8Bit(archive_error_string(a_)));
    setErrorString(uszkodzenie_);
    return -1;
  }
  return n;
}

qint64 PackedFile::writeData(const char*, qint64) { return -1; }

bool naglowek_7z(const QByteArray& poczatek) { return poczatek.startsWith("7z\xBC\xAF\x27\x1C"); }
