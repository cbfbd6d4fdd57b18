/*
 * Reads a shoe's roads and nests them into one JSON object, leaving the roads unchanged. cellJson
 * starts each mark with its column and row, and the road functions add their own fields to that
 * object, so positions look the same in every road. roadsToJson joins the parts and adds the
 * answers for both possible next winners.
 */
#include "roads/RoadsJson.h"

namespace {

const char* colourName(RoadColour colour) {
    return colour == RoadColour::Red ? "red" : "blue";
}

Json::Value cellJson(RoadCell cell) {
    Json::Value out(Json::objectValue);
    out["col"] = cell.col;
    out["row"] = cell.row;
    return out;
}

Json::Value bigRoadJson(const BigRoad& road) {
    Json::Value out(Json::arrayValue);
    for (const BigRoadEntry& entry : road.entries()) {
        Json::Value item = cellJson(entry.cell);
        // An entry is a Banker or a Player win; ties appear as a count on it, not as entries.
        item["winner"] = entry.banker ? "B" : "P";
        item["ties"] = entry.ties;
        item["playerPair"] = entry.playerPair;
        item["bankerPair"] = entry.bankerPair;
        out.append(item);
    }
    return out;
}

Json::Value derivedJson(const DerivedRoad& road) {
    Json::Value out(Json::arrayValue);
    for (const DerivedMark& mark : road.marks()) {
        Json::Value item = cellJson(mark.cell);
        item["colour"] = colourName(mark.colour);
        out.append(item);
    }
    return out;
}

// Entry i belongs to the road kind with value i + 1, hence the - 1 in roadsToJson; askJson uses i
// directly.
const char* const kDerivedNames[] = {"bigEyeBoy", "smallRoad", "cockroachPig"};

Json::Value askJson(const AskRoad& answer) {
    Json::Value out(Json::objectValue);
    for (int i = 0; i < 3; ++i) {
        // A road that would get no mark shows null instead of being left out, so the three keys
        // are present in each answer.
        out[kDerivedNames[i]] =
            answer.derived[i] ? Json::Value(colourName(answer.derived[i]->colour)) : Json::Value();
    }
    return out;
}

}  // namespace

Json::Value roadsToJson(const ShoeRoads& roads) {
    Json::Value out(Json::objectValue);
    out["rounds"] = roads.roundCount();
    out["bigRoad"] = bigRoadJson(roads.bigRoad());
    for (DerivedRoadKind kind : kDerivedRoadKinds)
        out[kDerivedNames[static_cast<int>(kind) - 1]] = derivedJson(roads.derived(kind));
    // Indexing a missing member creates it, so "ask" becomes an object here.
    out["ask"]["banker"] = askJson(roads.ask(true));
    out["ask"]["player"] = askJson(roads.ask(false));
    return out;
}
