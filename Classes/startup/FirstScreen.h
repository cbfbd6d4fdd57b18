// The pictures the first screen shows (the main menu, and the messages the
// start-up checks before it), decoded side by side on worker threads while
// the rest starts, so the first frame waits for the largest of them only.
#pragma once

// Starts decoding them at the resolution chosen for the view's frame; those
// decoding or decoded already are left as they are.
void decodeFirstScreen();
