// The roads of a shoe drawn as text for a terminal: the Big Road with its
// ties and pairs, the three derived roads, and the ask-road, in bands that
// fit 80 columns; colours when `colour` is set.
#pragma once

#include <string>

#include "roads/ShoeRoads.h"

std::string roadsText(const ShoeRoads& roads, bool colour);
