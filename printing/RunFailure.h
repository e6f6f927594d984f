#pragma once

#include "printing/PrintingClasses.h"

// The failure of one print run: a printing class that meets an error while
// drawing a copy reports it here; the dispatcher then drops the whole run,
// so a printout that did not come out as shown is neither sent nor stored.
class RunFailure {
 public:
  void zglos() { zgloszona_ = true; }
  bool zgloszona() const { return zgloszona_; }

 private:
  bool zgloszona_ = false;
};

// Reports an error of the run (nothing when drawn outside a run).
inline void oznacz_blad_wydruku(RunFailure* niepowodzenie) {
  if (niepowodzenie) niepowodzenie->zglos();
}
inline void oznacz_blad_wydruku(const PrintCopy& kopia) { oznacz_blad_wydruku(kopia.niepowodzenie); }
