#pragma once
// What the page may ask the running game from JavaScript, for the browser tests and for anyone
// who wants to look inside: Module.ccall("murkfield_shown_ui", "string") gives the shown
// interface elements as --dump-ui lists them, each with its rectangle in the page's pixels;
// Module.ccall("murkfield_shown_text_sizes", "string", ["number", "number"], [w, h]) gives each
// shown text's name and the size its letters are drawn at (after any shrinking to fit) on a
// drawing surface of w x h pixels; Module.ccall("murkfield_empty_lots", "string") gives the page
// point ("x y") of every empty lot in view, one a line.

namespace mf {

class Game;

// The game the page's frames run, or null before the first frame and after the last.
Game* RunningGame();

}  // namespace mf
