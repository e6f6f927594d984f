#pragma once

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Runs `dzialanie` in a child process whose files may not grow past
// `bajtow` bytes, as a writer meets a full disk: the write fails (EFBIG,
// with the signal of the limit ignored). Returns the text the action
// returned (an AppError's text when it threw one); nothing when the child
// did not end normally.
std::optional<QString> pod_limitem_pliku(qint64 bajtow, const std::function<QString()>& dzialanie);

// The names in a folder, hidden ones included: what a failed write left.
inline QStringList pliki_w(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The permission bits of a file (0600, 0660...); -1 when it is missing.
inline int tryb_pliku(const QString& plik) {
  struct stat st {};
  if (::stat(QFile::encodeName(plik).constData(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}
