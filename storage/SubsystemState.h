#pragma once

#include <functional>

// Every subsystem keeps its process-wide state (the buffers its screens
// hand each other) in a struct of its own folder and reaches it through
// stan_podsystemu<T>(). The object is made on first use and put back to a
// fresh T by resetuj_stan(), so a test starts from a clean slate.

// Adds a step to resetuj_stan().
void przy_resecie_stanu(std::function<void()> reset);

template <class T>
T& stan_podsystemu() {
  // Never destroyed, like the shared state: its members may hold Qt objects
  // that must not outlive the application.
  static T* const stan = [] {
    T* nowy = new T;
    przy_resecie_stanu([nowy] { *nowy = T{}; });
    return nowy;
  }();
  return *stan;
}
