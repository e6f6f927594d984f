#pragma once

// Window sizes of the design are in twips (1/1440 inch); at the toolkit's
// 96 logical pixels per inch 15 twips make one pixel.
constexpr int twipy(int t) { return (t + 7) / 15; }
