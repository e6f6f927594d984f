#pragma once

#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

// Shows pages of the program's own resources and nothing else: any other
// address (the network included) loads nothing.
class ResourceBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int typ, const QUrl& adres) override;
};

// The small borderless window at the top right of the main window with the
// program's banner page. The page stays hidden until it has loaded; when it
// cannot be loaded (after one more try) the window stays empty for the run.
class BannerWindow : public QWidget {
  Q_OBJECT
 public:
  static inline const QUrl kStronaBanera{QStringLiteral("qrc:/formulant/baner.html")};

  explicit BannerWindow(const QUrl& strona = kStronaBanera, QWidget* parent = nullptr);

  bool blad() const { return blad_; }
  QTextBrowser* przegladarka() const { return przegladarka_; }
  // The small "×" in the top right corner.
  QToolButton* zamknij() const { return zamknij_; }

 Q_SIGNALS:
  // The user closed the banner.
  void zamkniety();

 private:
  bool nawiguj(const QUrl& strona);

  ResourceBrowser* przegladarka_;
  QToolButton* zamknij_;
  bool blad_ = false;
};
