/*
 * Forks so that the lowered limit dies with the child, and brings the action's text back as UTF-8
 * through a pipe. The parent reads to the end before it waits, so a text larger than the pipe's
 * buffer cannot leave both sides waiting.
 */
#include "tests/support/FileSizeLimit.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "domain/AppError.h"

std::optional<QString> pod_limitem_pliku(qint64 bajtow, const std::function<QString()>& dzialanie) {
  int rura[2];
  if (::pipe(rura) != 0) return std::nullopt;
  const pid_t dziecko = ::fork();
  if (dziecko < 0) return std::nullopt;
  if (dziecko == 0) {
    ::close(rura[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; the hard one stays as read.
    limit.rlim_cur = static_cast<rlim_t>(bajtow);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    QByteArray wynik;
    try {
      wynik = dzialanie().toUtf8();
    } catch (const AppError& e) {
      wynik = e.opis().toUtf8();
    }
    // One write may take just part of the bytes, so the loop goes on from there.
    for (qsizetype zapisane = 0; zapisane < wynik.size();) {
      const ssize_t n =
          ::write(rura[1], wynik.constData() + zapisane, static_cast<size_t>(wynik.size() - zapisane));
      if (n <= 0) ::_exit(3);
      zapisane += n;
    }
    ::_exit(0);
  }
  ::close(rura[1]);
  QByteArray wynik;
  char bufor[4096];
  ssize_t n;
  while ((n = ::read(rura[0], bufor, sizeof bufor)) > 0) wynik.append(bufor, n);
  ::close(rura[0]);
  int stan = 0;
  ::waitpid(dziecko, &stan, 0);
  if (!WIFEXITED(stan) || WEXITSTATUS(stan) != 0) return std::nullopt;
  return QString::fromUtf8(wynik);
}
