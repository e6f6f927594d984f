#pragma once

#include <QString>
#include <QVariantList>

// The floor of a list's figure: the same SQL prepared and stepped in this
// process straight through the sqlite3 C API, on its own connection to the
// same file with the program's page cache and memory mapping, every column
// of every row read as text. Nothing of Qt in between.
class PodlogaSqlite {
 public:
  // Read-only, or (for the floor of a store) reading and writing.
  enum class Mode { Read, Write };
  explicit PodlogaSqlite(const QString& plik, Mode tryb = Mode::Read);
  ~PodlogaSqlite();
  PodlogaSqlite(const PodlogaSqlite&) = delete;
  PodlogaSqlite& operator=(const PodlogaSqlite&) = delete;

  // Runs one statement with its values bound in order (whole numbers as
  // numbers, a null as NULL, anything else as text, as the program binds
  // them); the rows read. Throws std::runtime_error when it fails.
  long long wykonaj(const QString& sql, const QVariantList& wartosci = {});

 private:
  struct sqlite3* baza_ = nullptr;
};
