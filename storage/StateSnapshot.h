#pragma once

#include <functional>
#include <vector>

// A copy of every subsystem state (see storage/SubsystemState.h) and of the
// shared print settings, taken at one moment. A print run takes one when it
// begins and works on it, so whatever other screens do to the states in the
// meantime never reaches its printout or the stored document.
class ObrazStanu {
 public:
  // Copies the states as they are now.
  static ObrazStanu zrob();
  // Puts every state back as it was when the copy was taken.
  void przywroc() const;

 private:
  std::vector<std::function<void()>> przywrocenia_;
};

// Adds a state to ObrazStanu::zrob(): the function copies the state and
// returns what puts the copy back.
void przy_obrazie_stanu(std::function<std::function<void()>()> kopiuj);
