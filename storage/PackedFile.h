#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

struct archive;

// One file inside a packed archive, read as a stream without unpacking it
// to disk (the Ministry of Finance ships the VAT white list's daily flat file
// as a 7z archive holding one JSON file). Reading goes through libarchive,
// which knows 7z and the other common formats; a damaged archive ends the
// stream early with the reason in uszkodzenie().
class PackedFile : public QIODevice {
 public:
  // The archive in a file, or its bytes (kept by the device while open).
  explicit PackedFile(QString sciezka);
  explicit PackedFile(QByteArray tresc);
  ~PackedFile() override;

  // Opens the archive and goes to its first file whose name ends with
  // `koncowka` (any case); false with the Polish reason in errorString().
  bool otworz(const QString& koncowka);
  // The name of the file inside, once open.
  QString nazwa() const { return nazwa_; }
  // Why the stream ended early; empty while it is whole.
  QString uszkodzenie() const { return uszkodzenie_; }

  bool isSequential() const override { return true; }
  void close() override;

 protected:
  qint64 readData(char* dane, qint64 ile) override;
  qint64 writeData(const char* dane, qint64 ile) override;

 private:
  QString sciezka_;
  QByteArray tresc_;
  QString nazwa_;
  QString uszkodzenie_;
  archive* a_ = nullptr;
};

// Whether the bytes begin with the signature of a 7z archive.
bool naglowek_7z(const QByteArray& poczatek);
