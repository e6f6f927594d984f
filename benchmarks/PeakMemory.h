#pragma once

namespace benchmark {
class State;
}

// The memory a benchmark's measured steps take (Linux: /proc/self/status).
// Starting a measure hands the heap that building the database left free
// back to the system and makes the present size the start of the peak, so
// that the growth is what the steps themselves took.
void zacznij_pomiar_pamieci();
// Sets the benchmark's counters: szczyt_MB, the peak resident memory of the
// process since zacznij_pomiar_pamieci(), and przyrost_MB, how far it rose
// above the size at the start.
void zapisz_pomiar_pamieci(benchmark::State& state);
