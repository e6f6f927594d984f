#include "core/Shell.h"

#include <QDesktopServices>
#include <QUrl>

void wyslij_email(const QString& adres) {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  // As a path, so that the address cannot add headers or a body.
  url.setPath(adres.trimmed());
  QDesktopServices::openUrl(url);
}
