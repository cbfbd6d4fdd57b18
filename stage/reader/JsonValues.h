// Typed reads of single JSON values of a scene file. Each read returns false
// when the value does not fit and then says in `error` what was expected; it
// never throws, whatever the value holds.
#pragma once

#include <json/value.h>

#include <cstddef>
#include <string>
#include <vector>

#include "stage/reader/SceneDescription.h"

namespace stage {

bool readNumber(const Json::Value& value, float& out, std::string& error);
bool readInteger(const Json::Value& value, int& out, std::string& error);
bool readBool(const Json::Value& value, bool& out, std::string& error);
// Any string, the empty one included.
bool readText(const Json::Value& value, std::string& out, std::string& error);
// A string that is not empty: names of classes, members, frames, files.
bool readName(const Json::Value& value, std::string& out, std::string& error);
bool readNameList(const Json::Value& value, std::vector<std::string>& out, std::string& error);
// An integer from 0 to 255.
bool readByte(const Json::Value& value, std::uint8_t& out, std::string& error);
// A number of points, "P%" or "P%+N" / "P%-N".
bool readDimension(const Json::Value& value, Dimension& out, std::string& error);
// [x, y] of dimensions.
bool readRelativePair(const Json::Value& value, RelativePoint& out, std::string& error);
// [x, y] of dimensions, or { "corner": ..., "x": n, "y": n }.
bool readPosition(const Json::Value& value, RelativePoint& out, std::string& error);
// [x, y] of numbers.
bool readVector2(const Json::Value& value, Vector2& out, std::string& error);
// A number for both axes, or [sx, sy].
bool readScale(const Json::Value& value, Vector2& out, std::string& error);
// [r, g, b] of bytes.
bool readColor(const Json::Value& value, Color3& out, std::string& error);

template <typename Enum>
struct Choice {
    const char* name;
    Enum value;
};

// One of the names of `choices`.
template <typename Enum, std::size_t N>
bool readChoice(const Json::Value& value, const Choice<Enum> (&choices)[N], Enum& out,
                std::string& error) {
    if (value.isString()) {
        for (const Choice<Enum>& choice : choices) {
            if (value.asString() == choice.name) {
                out = choice.value;
                return true;
            }
        }
    }
    error = "expected one of";
    for (const Choice<Enum>& choice : choices) error += std::string(" \"") + choice.name + "\"";
    return false;
}

// Fails, naming them, when `object` has keys outside `known`.
bool checkKnownKeys(const Json::Value& object, const std::vector<std::string>& known,
                    std::string& error);

}  // namespace stage
