// The back key (a phone's back button, Esc on a desktop): closes the pop-up
// on top as its own close or cancel button would; with none open, closes the
// table's roads view when it is open, else asks the table's quit question, goes back from the match
// selection to the menu, and on the main menu asks whether to leave the game (OK ends the main loop
// through the exit request).
#pragma once

// What the back key does now; true when it did something.
bool backKeyClicked();

// Makes the stage's back key call backKeyClicked.
void installBackKey();
