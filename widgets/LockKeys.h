#pragma once

#include <optional>

// The state of the Caps Lock and Num Lock keys, where the platform tells it:
// the X server's modifier state, else the keyboard lights the kernel
// exposes. No value when neither answers (for example without a display).
struct LockKeys {
  std::optional<bool> caps;
  std::optional<bool> num;
};

LockKeys odczytaj_klawisze_blokady();
