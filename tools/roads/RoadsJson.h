// The roads of a shoe as one JSON object: "rounds", "bigRoad", "bigEyeBoy",
// "smallRoad", "cockroachPig" and "ask".
#pragma once

#include <json/value.h>

#include "roads/ShoeRoads.h"

Json::Value roadsToJson(const ShoeRoads& roads);
