/*
 * Reads the lock keys from the X server when the program runs on an X11 connection, and otherwise
 * from the keyboard lights in sysfs. On the X path a pointer query delivers the modifier mask:
 * Caps Lock has a fixed bit there, while the bit of Num Lock must first be found in the keyboard
 * maps. An X answer is final even when Num Lock is left without a value; the lights are not
 * consulted then.
 */
#include "widgets/LockKeys.h"

#include <xcb/xcb.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace {

// xcb allocates its replies with malloc, so they must be released with free and not with delete.
struct ZwolnijXcb {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using OdpowiedzXcb = std::unique_ptr<T, ZwolnijXcb>;

constexpr xcb_keysym_t kNumLock = 0xff7f;

// The modifier bit the Num Lock key sets; 0 when no key carries it.
uint16_t maskaNumLock(xcb_connection_t* c) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  const xcb_keycode_t pierwszy = setup->min_keycode;
  // Both ends of the range count: keycodes 8 to 255 give 248.
  const uint8_t ile = setup->max_keycode - setup->min_keycode + 1;
  OdpowiedzXcb<xcb_get_keyboard_mapping_reply_t> mapa(
      xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, pierwszy, ile), nullptr));
  OdpowiedzXcb<xcb_get_modifier_mapping_reply_t> modyfikatory(
      xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
  if (!mapa || !modyfikatory) return 0;

  const xcb_keysym_t* symbole = xcb_get_keyboard_mapping_keysyms(mapa.get());
  const int naKlawisz = mapa->keysyms_per_keycode;
  const int ileSymboli = xcb_get_keyboard_mapping_keysyms_length(mapa.get());
  const xcb_keycode_t* klawisze = xcb_get_modifier_mapping_keycodes(modyfikatory.get());
  const int naModyfikator = modyfikatory->keycodes_per_modifier;
  for (int mod = 0; mod < 8; ++mod) {
    for (int k = 0; k < naModyfikator; ++k) {
      const int kod = klawisze[mod * naModyfikator + k];
      // Unused slots of the modifier table hold keycode 0, which lies below the first keycode and
      // would make the index negative.
      if (kod < pierwszy) continue;
      // Each keycode owns naKlawisz symbols in a row: with a first keycode of 8 and 7 symbols per
      // key, keycode 77 starts at (77 - 8) * 7 = 483.
      const int poczatek = (kod - pierwszy) * naKlawisz;
      for (int i = 0; i < naKlawisz && poczatek + i < ileSymboli; ++i) {
        // The table's rows follow the order of the mask bits, so a key found in row 4 gives 1 << 4
        // = 16.
        if (symbole[poczatek + i] == kNumLock) return static_cast<uint16_t>(1u << mod);
      }
    }
  }
  return 0;
}

std::optional<LockKeys> zSerweraX() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return std::nullopt;
  xcb_connection_t* c = x11->connection();
  const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  OdpowiedzXcb<xcb_query_pointer_reply_t> wskaznik(
      xcb_query_pointer_reply(c, xcb_query_pointer(c, korzen), nullptr));
  if (!wskaznik) return std::nullopt;
  LockKeys k;
  k.caps = (wskaznik->mask & XCB_MOD_MASK_LOCK) != 0;
  if (const uint16_t num = maskaNumLock(c)) k.num = (wskaznik->mask & num) != 0;
  return k;
}

// Lit when any keyboard that has the light shows it lit.
std::optional<bool> lampka(const QString& nazwa) {
  const QDir leds(QStringLiteral("/sys/class/leds"));
  // Stays empty until a light has been read, which keeps "unknown" apart from "off".
  std::optional<bool> wynik;
  for (const QString& led : leds.entryList({QStringLiteral("*::") + nazwa}, QDir::Dirs | QDir::System)) {
    QFile f(leds.filePath(led + QStringLiteral("/brightness")));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const bool zapalona = f.readAll().trimmed().toInt() > 0;
    wynik = wynik.value_or(false) || zapalona;
  }
  return wynik;
}

}  // namespace

LockKeys odczytaj_klawisze_blokady() {
  if (auto x = zSerweraX()) return *x;
  return {lampka(QStringLiteral("capslock")), lampka(QStringLiteral("numlock"))};
}
