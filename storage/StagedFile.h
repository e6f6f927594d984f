#pragma once

#include <QString>

// A file that a library writes by its name (a PDF printer, a ZIP writer)
// made under a temporary name in the target's folder, with the mode of a
// data file (see storage/FileWrite.h), and renamed into place only when whole.
// Until then nothing is under the target's name; a file not put in place is
// removed with the object.
class StagedFile {
 public:
  explicit StagedFile(QString cel);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Makes the empty working file; false with the Polish reason.
  bool utworz(QString* blad);
  // The working file, for the writer.
  const QString& sciezka() const { return robocza_; }
  const QString& cel() const { return cel_; }
  // Flushes the working file to the disk and renames it to the target,
  // replacing an existing file only when `zastap`; false with the Polish
  // reason, the target then as it was.
  bool umiesc(bool zastap, QString* blad);

 private:
  QString cel_;
  QString robocza_;
};
