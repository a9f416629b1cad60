#pragma once

#include <chrono>

namespace Brisko {

// What start-up does so that the window shows sooner; each is kept for a gain that the start-up
// benchmark (bench/startup.sh) shows when it is left out:
// - the warm-up below, started once the application object exists;
// - icons made when first drawn (UIs/DeferredIcon.h): the menu bar's extension arrows
//   (UIs/FusionStyle.cpp), which Fusion reads through every image plugin, and the log mark
//   (UIs/GlyphIcon.cpp), whose glyph is looked up among the system's fonts.

/// Starts on the application's thread pool what the window's construction would otherwise wait
/// for: the session bus, which the accessibility bridge opens at the first label, then the crypto
/// library's digest and cipher and the culture's calendar and the local time zone, which the first
/// game log needs. The font database is not among them: the application font needs it at once.
/// Called once the application object exists, never before: its constructor sets the C locale,
/// which no other thread may use meanwhile. The application waits for its thread pool before it ends.
void StartWarmUp();

/// Waits, up to the deadline, until the warm-up has reached the session bus, the first thing it
/// does; false when it has not. Qt waits for good for the thread that reaches the bus when the
/// system refused it, and so would the window's first label.
bool WarmUpReachedTheBus(std::chrono::milliseconds deadline);

}
