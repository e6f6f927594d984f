#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// bazapath.ini as an archive brings it, read as settings and nothing else.

// The largest settings file an archive may bring.
constexpr qint64 kNajwiekszeUstawienia = 1024 * 1024;

// Throws AppError (in Polish) when the bytes are no settings file: a zero
// byte, or a line that is neither blank, a comment (";" or "#"), a section
// "[name]" nor an entry "key=value".
void check_settings_text(const QByteArray& bytes);

// The database server that the archived settings' section [serwer_bazy]
// names, as the user is shown it, when it is another than the one of the
// current settings file (another host, port, database, user or other entry,
// or a server on one side and a database file on the other); nothing when
// both name the same server or both a database file.
std::optional<QString> other_server(const QByteArray& archived, const QString& current_ini);

// The settings to restore: the archived ones, with the current file's
// section [serwer_bazy] (or none, when it has none) in place of the
// archived one unless `take_server`: the server in use stays whatever the
// archive says. The archived file's encoding and line
// ends stay.
QByteArray settings_to_restore(const QByteArray& archived, const QString& current_ini, bool take_server);
