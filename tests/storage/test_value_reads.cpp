// Typed reads of outside JSON values: each type takes what it can hold and
// reads everything else (wrong type, out of range, empty) as absent, never
// throwing; member and element reads of values that are no object or array.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <cstdint>
#include <string>

#include "storage/ValueReads.h"

namespace {

// A text that does not parse is recorded as a failure, but the caller still gets a value and
// carries on.
Json::Value parsed(const char* text) {
    Json::Value value;
    EXPECT_TRUE(Json::Reader().parse(text, value)) << text;
    return value;
}

// One value as every type reads it; a null pointer means absent.
struct ValueCase {
    const char* json;
    // An empty string here means a text that is present but empty, unlike the null pointer of an
    // absent one. The row for "\"\"" is found as text and as no other type.
    const char* text;
    const int* integer;
    const std::int64_t* integer64;
    const double* number;
};

// The table rows hold pointers to these values, so each needs a name and must live as long as the
// table.
const int kSeven = -7, kTwo = 2, kOne = 1, kMaxInt = INT32_MAX;
const std::int64_t kSeven64 = -7, kMaxInt32As64 = INT32_MAX, kBig = 5000000000, kTwo64 = 2,
                   kOne64 = 1, kMaxInt64 = INT64_MAX;
// A double has 53 significant bits, so the int64 maximum rounds to 2 to the power 63 and the
// uint64 maximum to 2 to the power 64. Converting the parsed integers rounds the same way, which
// is why exact comparison works.
const double kSevenReal = -7, kMaxInt32Real = INT32_MAX, kBigReal = 5e9, kTwoHalf = 2.5,
             kOneReal = 1, kHuge = 1e30, kMinusHuge = -1e30, kMaxInt64Real = 9223372036854775807.0,
             kMaxUInt64Real = 18446744073709551615.0;

const ValueCase kCases[] = {
    {"-7", "-7", &kSeven, &kSeven64, &kSevenReal},
    {"2147483647", "2147483647", &kMaxInt, &kMaxInt32As64, &kMaxInt32Real},
    {"5000000000", "5000000000", nullptr, &kBig, &kBigReal},
    {"9223372036854775807", "9223372036854775807", nullptr, &kMaxInt64, &kMaxInt64Real},
    {"18446744073709551615", "18446744073709551615", nullptr, nullptr, &kMaxUInt64Real},
    {"2.5", "2.5", &kTwo, &kTwo64, &kTwoHalf},
    {"1e30", "1e+30", nullptr, nullptr, &kHuge},
    {"-1e30", "-1e+30", nullptr, nullptr, &kMinusHuge},
    {"true", "true", &kOne, &kOne64, &kOneReal},
    {"\"12\"", "12", nullptr, nullptr, nullptr},
    {"\"\"", "", nullptr, nullptr, nullptr},
    {"null", nullptr, nullptr, nullptr, nullptr},
    {"[]", nullptr, nullptr, nullptr, nullptr},
    {"{}", nullptr, nullptr, nullptr, nullptr},
    {"[1]", nullptr, nullptr, nullptr, nullptr},
    {"{\"a\":1}", nullptr, nullptr, nullptr, nullptr},
};

// A null expectation demands that nothing is found. What a failed read leaves in the output is not
// checked here.
template <class T>
void expectRead(const Json::Value& value, const T* expected, const char* json) {
    T out{};
    const bool found = valueReads::read(value, &out);
    EXPECT_EQ(found, expected != nullptr) << json;
    if (found && expected != nullptr) {
        EXPECT_EQ(out, *expected) << json;
    }
}

TEST(ValueReads, EachTypeTakesWhatItCanHoldAndNothingElse) {
    for (const ValueCase& c : kCases) {
        const Json::Value value = parsed(c.json);
        // Text is compared outside expectRead because the table holds it as a char pointer, not as
        // a pointer to std::string.
        std::string text;
        const bool foundText = valueReads::read(value, &text);
        EXPECT_EQ(foundText, c.text != nullptr) << c.json;
        if (foundText && c.text != nullptr) {
            EXPECT_EQ(text, c.text) << c.json;
        }
        expectRead(value, c.integer, c.json);
        expectRead(value, c.integer64, c.json);
        expectRead(value, c.number, c.json);
    }
}

TEST(ValueReads, AbsentReadsLeaveTheDefault) {
    EXPECT_EQ(valueReads::valueOr<int>(parsed("1e30"), -1), -1);
    EXPECT_EQ(valueReads::valueOr<std::string>(parsed("[]"), "none"), "none");
    // The value is present and fits, so it is returned and the omitted default plays no part.
    EXPECT_EQ(valueReads::valueOr<std::int64_t>(parsed("5000000000")), 5000000000);
}

TEST(ValueReads, MembersAndElementsOfAnythingButAnObjectOrArrayAreNull) {
    // An array belongs in this list too: it has elements but no named members.
    const char* const notObjects[] = {"5", "\"pic\"", "null", "[1,2]", "true"};
    for (const char* json : notObjects) {
        EXPECT_TRUE(valueReads::member(parsed(json), "pic").isNull()) << json;
    }
    const Json::Value object = parsed("{\"pic\":\"a.png\",\"n\":[3]}");
    EXPECT_EQ(valueReads::memberOr<std::string>(object, "pic"), "a.png");
    EXPECT_TRUE(valueReads::member(object, "missing").isNull());
    // The member exists but holds text, so the int read falls back to 0 just as it would for a
    // missing member.
    EXPECT_EQ(valueReads::memberOr<int>(object, "pic"), 0);

    const Json::Value array = valueReads::member(object, "n");
    EXPECT_EQ(valueReads::valueOr<int>(valueReads::element(array, 0)), 3);
    // The array has a single element, so the indices lie below the range, just past its end and
    // far past it.
    for (int index : {-1, 1, 1 << 30}) EXPECT_TRUE(valueReads::element(array, index).isNull());
    // Having members does not make an object readable by position, and a string is not split into
    // characters.
    EXPECT_TRUE(valueReads::element(object, 0).isNull());
    EXPECT_TRUE(valueReads::element(parsed("\"abc\""), 0).isNull());
}

}  // namespace
