#pragma once
// --bench-render: opens a window, measures the median time of an empty frame (clear and swap) and
// of the heaviest city the game draws (a 10 x 10 city of full-height buildings, 2000 walking
// figures in its streets, ten towers firing), and prints as its last line
//   render: empty_ms=1.31 scene_ms=2.40 ratio=1.83
// The game's own simulation steps between the measured frames and is not part of the times.
// Saved progress is not touched: the run keeps its store in a temporary folder.

namespace mf {

struct Options;

// Returns the exit code: 0, or 1 when no window can be opened.
int RunRenderBenchmark(Options options);

}  // namespace mf
