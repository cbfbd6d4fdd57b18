// English counts read right: a format such as "Played %d days" filled with 1
// says "Played 1 day". Chinese needs no such change.
#pragma once

#include <string>

// `text` with every "1 <noun>s" of the game's counted nouns (days, decks,
// rounds, stars, chips, seconds, levels, tables) made singular, when "1"
// stands alone as a number ("11 days" and "$1 days" stay).
std::string singularForOne(const std::string& text);
