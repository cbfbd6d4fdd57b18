/*
 * Converts JSON values into the plain types of a scene description. Each reader checks the form
 * first and returns true with `out` filled, or false with `error` saying what was expected. Larger
 * readers are built from smaller ones, and some replace the inner message with one that describes
 * the whole form. After a false result `out` may be partly written, as when the first number of a
 * pair was good and the second was not, so its value counts only after true.
 */
#include "stage/reader/JsonValues.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "stage/base/DecimalText.h"

namespace stage {
namespace {

// Returns false so that a reader can report and leave in one expression, as in `ok || fail(...)`.
bool fail(std::string& error, const char* expected) {
    error = expected;
    return false;
}

bool isPair(const Json::Value& value) {
    return value.isArray() && value.size() == 2;
}

// The whole of `text` as a finite number.
bool parseFloat(const std::string& text, float& out) {
    const std::optional<double> value = parseDecimal(text);
    // Checked after narrowing: 1e39 is finite as a double but too large for a float.
    if (!value || !std::isfinite(static_cast<float>(*value))) return false;
    out = static_cast<float>(*value);
    return true;
}

bool parseRelative(std::string text, Dimension& out) {
    // With spaces gone, "100% - 20" reads like "100%-20": percent 100, points -20. "50%" alone
    // leaves points at 0.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    const std::size_t mark = text.find('%');
    if (mark == std::string::npos || !parseFloat(text.substr(0, mark), out.percent)) return false;
    const std::string rest = text.substr(mark + 1);
    out.points = 0;
    if (rest.empty()) return true;
    // A sign must follow the percent mark, so "50%20" is refused. It is cut off before parsing and
    // applied afterwards.
    if (rest[0] != '+' && rest[0] != '-') return false;
    if (!parseFloat(rest.substr(1), out.points)) return false;
    if (rest[0] == '-') out.points = -out.points;
    return true;
}

}  // namespace

bool readNumber(const Json::Value& value, float& out, std::string& error) {
    if (!value.isNumeric()) return fail(error, "expected a number");
    out = static_cast<float>(value.asDouble());
    return std::isfinite(out) || fail(error, "expected a number (this one is too large)");
}

bool readInteger(const Json::Value& value, int& out, std::string& error) {
    if (!value.isInt()) return fail(error, "expected an integer");
    out = value.asInt();
    return true;
}

bool readBool(const Json::Value& value, bool& out, std::string& error) {
    if (!value.isBool()) return fail(error, "expected true or false");
    out = value.asBool();
    return true;
}

bool readText(const Json::Value& value, std::string& out, std::string& error) {
    if (!value.isString()) return fail(error, "expected a string");
    out = value.asString();
    return true;
}

bool readName(const Json::Value& value, std::string& out, std::string& error) {
    // An empty string is refused here, while readText accepts it.
    if (!value.isString() || value.asString().empty())
        return fail(error, "expected a name (a string that is not empty)");
    out = value.asString();
    return true;
}

bool readNameList(const Json::Value& value, std::vector<std::string>& out, std::string& error) {
    if (!value.isArray()) return fail(error, "expected a list of names");
    out.clear();
    for (const Json::Value& entry : value) {
        std::string name;
        // One bad entry fails the whole list, though `out` still holds the names before it. An
        // empty list is accepted.
        if (!readName(entry, name, error)) return fail(error, "expected a list of names");
        out.push_back(name);
    }
    return true;
}

bool readByte(const Json::Value& value, std::uint8_t& out, std::string& error) {
    // The range is tested before the cast, which would otherwise wrap 256 to 0.
    if (!value.isInt() || value.asInt() < 0 || value.asInt() > 255)
        return fail(error, "expected an integer from 0 to 255");
    out = static_cast<std::uint8_t>(value.asInt());
    return true;
}

bool readDimension(const Json::Value& value, Dimension& out, std::string& error) {
    if (value.isNumeric()) {
        // A plain number means points, so the percent part is cleared in case `out` held one
        // before.
        out.percent = 0;
        return readNumber(value, out.points, error);
    }
    if (value.isString() && parseRelative(value.asString(), out)) return true;
    return fail(error, "expected points or a relative value such as \"50%\" or \"100%-20\"");
}

bool readRelativePair(const Json::Value& value, RelativePoint& out, std::string& error) {
    if (!isPair(value)) return fail(error, "expected [x, y]");
    return readDimension(value[0], out.x, error) && readDimension(value[1], out.y, error);
}

bool readPosition(const Json::Value& value, RelativePoint& out, std::string& error) {
    // Two forms are accepted: an object goes through the corner form below, anything else must be
    // an [x, y] pair.
    if (!value.isObject()) return readRelativePair(value, out, error);
    enum class Corner { BottomLeft, BottomRight, TopLeft, TopRight };
    static const Choice<Corner> corners[] = {{"bottomLeft", Corner::BottomLeft},
                                             {"bottomRight", Corner::BottomRight},
                                             {"topLeft", Corner::TopLeft},
                                             {"topRight", Corner::TopRight}};
    Corner corner = Corner::BottomLeft;
    float x = 0;
    float y = 0;
    if (!checkKnownKeys(value, {"corner", "x", "y"}, error)) return false;
    if (!readChoice(value["corner"], corners, corner, error))
        return fail(error, "corner: expected bottomLeft, bottomRight, topLeft or topRight");
    // Both are required: a missing key reads as a null value, which is not numeric.
    if (!readNumber(value["x"], x, error) || !readNumber(value["y"], y, error))
        return fail(error, "corner form: expected numbers x and y");
    const bool right = corner == Corner::BottomRight || corner == Corner::TopRight;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // x and y count inwards from the named corner. For topRight with x 10 and y 20 the result is
    // 100 percent - 10 points and 100 percent - 20 points, as if written "100%-10" and "100%-20".
    out.x = right ? Dimension{100, -x} : Dimension{0, x};
    out.y = top ? Dimension{100, -y} : Dimension{0, y};
    return true;
}

bool readVector2(const Json::Value& value, Vector2& out, std::string& error) {
    if (!isPair(value)) return fail(error, "expected [x, y]");
    return readNumber(value[0], out.x, error) && readNumber(value[1], out.y, error);
}

bool readScale(const Json::Value& value, Vector2& out, std::string& error) {
    // A single number scales both axes, so 1.5 becomes (1.5, 1.5). For other values the message is
    // replaced, since readVector2 would mention just the pair.
    if (!value.isNumeric())
        return readVector2(value, out, error) || fail(error, "expected a number or [sx, sy]");
    if (!readNumber(value, out.x, error)) return false;
    out.y = out.x;
    return true;
}

bool readColor(const Json::Value& value, Color3& out, std::string& error) {
    if (!value.isArray() || value.size() != 3) return fail(error, "expected [r, g, b]");
    // The three channels share one fail, so an error in one of them is reported as the form of the
    // whole colour.
    return (readByte(value[0], out.r, error) && readByte(value[1], out.g, error) &&
            readByte(value[2], out.b, error)) ||
           fail(error, "expected [r, g, b] of integers from 0 to 255");
}

bool checkKnownKeys(const Json::Value& object, const std::vector<std::string>& known,
                    std::string& error) {
    // Looks at the keys present, so a misspelt key is reported by name, while a missing one passes
    // and is left to the caller. It stops at the first unknown key.
    for (const std::string& key : object.getMemberNames()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            error = "unknown key \"" + key + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace stage
