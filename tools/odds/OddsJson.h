// The exact odds as one JSON object: "decks", "natural", "total", "counts",
// "probabilities" and "returns", the counts as exact integers.
#pragma once

#include <json/value.h>

#include "odds/ExactOdds.h"

// The JSON names of the five areas in BaccaratType order.
extern const char* const baccaratAreaKeys[kBaccaratAreaNum];

Json::Value oddsToJson(const ExactOdds& odds);
