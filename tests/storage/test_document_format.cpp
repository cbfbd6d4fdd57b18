/*
 * Checks documentFormat from the stored bytes up to the tree. The first tests fix the cipher
 * layout: blocks of 16, zero padding and the part of the passphrase that counts. Later ones set
 * two readers against each other: parseDocument refuses text that a save would change, while
 * readStoredDocument repairs it and lists the places. The last ones write trees with styledText
 * and read them back, over fixed texts and thousands of random ones. The tests share only
 * constants and helpers, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "storage/AES.h"
#include "storage/DocumentFormat.h"

namespace {

using documentFormat::Bytes;

// Longer than 16 bytes, so that a test can change the part beyond the key.
const std::string kPassphrase = "test passphrase of 33 characters";

// Letters a to z over and over. There is no zero byte, so padding can't be mistaken for text, and
// a shorter text is always the beginning of a longer one, which the partial block test relies on.
Bytes textOfLength(std::size_t n) {
    Bytes text(n);
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<unsigned char>('a' + i % 26);
    return text;
}

// The stored bytes of a text deciphered block by block with the first 16
// bytes of the passphrase, independently of the store.
Bytes decipherByHand(const Bytes& stored, std::size_t blocks) {
    // AES gets a bare pointer with no length, so the passphrase must have at least 16 bytes.
    AES aes(reinterpret_cast<const unsigned char*>(kPassphrase.data()));
    Bytes plain = stored;
    // Each block is deciphered in place and on its own, with no chaining to the one before. Bytes
    // past the given number of blocks stay as stored, and blocks * 16 must not exceed the stored
    // size.
    for (std::size_t b = 0; b < blocks; ++b) aes.InvCipher(plain.data() + 16 * b);
    return plain;
}

// The stored length is the next multiple of 16 above the text length, never equal to it: 15 gives
// 16, 16 gives 32, 33 gives 48. A text that fills its blocks thus gains a whole block of padding,
// and that block is the one stored in clear.
struct LayoutCase {
    std::size_t textLength;
    std::size_t storedLength;
    bool clearTail;  // the last 16 bytes are stored as clear zeros
};

class StoredLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StoredLayoutTest, LengthPaddingAndClearTail) {
    const LayoutCase& c = GetParam();
    const Bytes text = textOfLength(c.textLength);
    const Bytes stored = documentFormat::encipher(text, kPassphrase);
    ASSERT_EQ(stored.size(), c.storedLength);
    // The clear block is not deciphered: 32 letters are stored in 48 bytes, so 48 / 16 - 1 = 2
    // blocks are, while 33 letters use all 3. For length 0 no block is left to decipher.
    const std::size_t cipherBlocks = c.clearTail ? c.storedLength / 16 - 1 : c.storedLength / 16;
    if (c.clearTail) {
        EXPECT_EQ(Bytes(stored.end() - 16, stored.end()), Bytes(16, 0));
    }
    const Bytes plain = decipherByHand(stored, cipherBlocks);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + c.textLength), text);
    // Everything behind the text is zero, such as 48 - 33 = 15 bytes for 33 letters. With a clear
    // tail these are the 16 bytes that decipherByHand left alone.
    EXPECT_EQ(Bytes(plain.begin() + c.textLength, plain.end()),
              Bytes(c.storedLength - c.textLength, 0));
    // documentText takes the padding off again, whether it was enciphered or clear.
    EXPECT_EQ(documentFormat::documentText(stored, kPassphrase),
              std::string(text.begin(), text.end()));
}

// Lengths on both sides of a block boundary, where the padding rule changes, and one text of many
// blocks.
INSTANTIATE_TEST_SUITE_P(Lengths, StoredLayoutTest,
                         ::testing::Values(LayoutCase{0, 16, true}, LayoutCase{1, 16, false},
                                           LayoutCase{15, 16, false}, LayoutCase{16, 32, true},
                                           LayoutCase{32, 48, true}, LayoutCase{33, 48, false},
                                           LayoutCase{47, 48, false},
                                           LayoutCase{1000, 1008, false}));

// decipher treats the clear tail like any other block, so 16 zeros come out as something else. Its
// callers can't find the end of the text by looking for zeros; the reader instead stops where the
// root value ends.
TEST(DocumentFormat, DecipherKeepsTheLengthAndTurnsTheClearTailIntoNoise) {
    const Bytes stored = documentFormat::encipher(textOfLength(32), kPassphrase);
    const Bytes plain = documentFormat::decipher(stored, kPassphrase);
    ASSERT_EQ(plain.size(), 48u);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 32), textOfLength(32));
    EXPECT_NE(Bytes(plain.begin() + 32, plain.end()), Bytes(16, 0));
}

TEST(DocumentFormat, PartialLastBlockIsLeftAsStored) {
    Bytes stored = documentFormat::encipher(textOfLength(20), kPassphrase);
    // 20 letters are stored in 32 bytes; growing that to 40 adds 8 bytes, half a block. decipher
    // must pass those through, since the cipher works on whole blocks only.
    stored.resize(40);
    const Bytes plain = documentFormat::decipher(stored, kPassphrase);
    ASSERT_EQ(plain.size(), 40u);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 16), textOfLength(16));
    EXPECT_EQ(Bytes(plain.begin() + 32, plain.end()), Bytes(stored.begin() + 32, stored.end()));
}

TEST(DocumentFormat, OnlyTheFirstSixteenPassphraseBytesAreTheKey) {
    const Bytes text = textOfLength(40);
    EXPECT_EQ(documentFormat::encipher(text, kPassphrase),
              documentFormat::encipher(text, kPassphrase.substr(0, 16)));
    EXPECT_EQ(documentFormat::encipher(text, kPassphrase),
              documentFormat::encipher(text, kPassphrase.substr(0, 16) + "something else"));
    std::string otherKey = kPassphrase;
    // Flips one bit in the last byte that belongs to the key, to show that the key reaches right
    // up to byte 16.
    otherKey[15] ^= 1;
    EXPECT_NE(documentFormat::encipher(text, kPassphrase),
              documentFormat::encipher(text, otherKey));
}

TEST(DocumentFormat, EmptyPassphraseStoresTheBareText) {
    const Bytes text = documentFormat::bytesOf("{\"a\" : 1}\n");
    EXPECT_EQ(documentFormat::encipher(text, ""), text);
    EXPECT_EQ(documentFormat::decipher(text, ""), text);
    EXPECT_EQ(documentFormat::documentText(text, ""), "{\"a\" : 1}\n");
}

TEST(DocumentFormat, ReaderStopsAtTheEndOfTheRootValue) {
    std::string text = "{ \"a\" : 1 }";
    // The length is passed because the literal starts with NUL bytes, where a constructor without
    // it would stop. Bytes like these stand behind the root value when a clear tail has been
    // deciphered.
    text += std::string("\0\0\x01\x9a garbage ] } {", 17);
    const std::optional<Json::Value> tree = documentFormat::parseDocument(text);
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["a"].asInt(), 1);
}

TEST(DocumentFormat, ValidUtf8) {
    const struct {
        // A C string ends at its first NUL, so a real NUL can't be tried here; the overlong form
        // C0 80 contains no zero byte and can.
        const char* bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ascii", true},
        {"\xE8\x93\x86 \xE5\xBA\x84", true},  // 蓆 庄
        {"\xF0\x9F\x82\xA1", true},           // a playing card, beyond U+FFFF
        {"\xF4\x8F\xBF\xBF", true},           // U+10FFFF
        {"\xE8\xD3\x86", false},              // second byte no continuation
        {"\x95", false},                      // a lone continuation byte
        {"\xE8\x93", false},                  // cut short
        {"\xC0\x80", false},                  // overlong NUL
        {"\xE0\x80\xAF", false},              // overlong '/'
        {"\xED\xA0\x80", false},              // an encoded surrogate
        {"\xF4\x90\x80\x80", false},          // beyond U+10FFFF
        {"\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(documentFormat::isValidUtf8(c.bytes), c.valid) << c.bytes;
}

// The writer changes text that is not valid UTF-8 and cuts member names at NUL,
// so such a tree is not written, and its place is named.
TEST(DocumentFormat, TreesTheWriterWouldChangeAreFoundWithTheirPlace) {
    // The other four trees are copies of this one with a single change each, so a place that is
    // found can only come from that change.
    Json::Value sound;
    sound["userInfo"]["bob"]["userName"] = "\xE5\xBA\x84";
    sound["text"] = std::string("a\0b", 3);  // NUL inside a value is written as \u0000
    EXPECT_EQ(documentFormat::unwritablePlace(sound), std::nullopt);

    Json::Value badText = sound;
    badText["userInfo"]["bob"]["userName"] = "\xE8\xD3\x86";
    Json::Value badElement = sound;
    badElement["list"].append(1);
    badElement["list"].append("\x95");
    Json::Value nulName = sound;
    // The key is a std::string of length 3 because a plain literal would end at the NUL and name
    // the member "a".
    nulName["userInfo"][std::string("a\0b", 3)] = 1;
    Json::Value badName = sound;
    badName["\x95"] = 1;
    const struct {
        const Json::Value& tree;
        const char* place;
    } cases[] = {{badText, "userInfo/bob/userName: text that is not valid UTF-8"},
                 {badElement, "list/[1]: text that is not valid UTF-8"},
                 {nulName, "userInfo/a\\u0000...: a member name holding NUL"},
                 {badName, ": a member name that is not valid UTF-8"}};
    for (const auto& c : cases) {
        const std::optional<std::string> place = documentFormat::unwritablePlace(c.tree);
        ASSERT_TRUE(place) << c.place;
        EXPECT_NE(place->find(c.place), std::string::npos) << *place;
        // Writes the tree in spite of the finding and reads it back: the text must fail to parse
        // or give another tree. If the writer ever kept such trees whole, this would fail and show
        // that the refusal is no longer needed.
        EXPECT_FALSE(documentFormat::parseDocument(documentFormat::styledText(c.tree)) &&
                     *documentFormat::parseDocument(documentFormat::styledText(c.tree)) == c.tree)
            << c.place << ": the writer does change it";
    }
}

// parseDocument is the strict reader: it refuses what a later write would alter. Names holding NUL
// show why: "a\0b" and "a\0c" would both be cut to "a" and two members would become one.
TEST(DocumentFormat, TextsThatWouldNotSurviveASaveAreNotDocuments) {
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"{\"name\": \"\xE8\xD3\x86\"}", "name: text that is not valid UTF-8"},
        {"{\"name\": \"\x95\"}", "name: text that is not valid UTF-8"},
        {R"({"a\u0000b": 1, "a\u0000c": 2})", "a\\u0000...: a member name holding NUL"},
        {"{\"a\": 1} /* never closed",
         "line 1: a comment after the root value that is never closed"},
        {"{\"a\": 1}\n// fine\n/* closed */\n/* open", "line 4: a comment after the root"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(documentFormat::parseDocument(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // A line comment may end with the text. In the last one the reader stops at the junk, so the
    // opening after it is never taken for a comment.
    for (const char* text :
         {"{\"a\": 1} /* closed */", "{\"a\": 1} // to the end", "{\"a\": 1} junk /* not read"}) {
        EXPECT_TRUE(documentFormat::parseDocument(text)) << text;
    }
}

// readStoredDocument accepts damaged text and reports it in two lists: repaired where the meant
// character can be told from the bytes, replaced where U+FFFD had to stand in.
TEST(DocumentFormat, StoredTextIsRepairedWhereItCanBeAndReplacedElse) {
    const std::string card = "\xF0\x9F\x82\xA1";              // U+1F0A1
    // U+1F0A1 less 0x10000 is 0xF0A1. Its upper bits 0x3C give the surrogate D83C and its low ten
    // bits 0x0A1 give DCA1; each is then encoded in three bytes as if it were a character.
    const std::string javaCard = "\xED\xA0\xBC\xED\xB2\xA1";  // its two surrogates
    const std::string bad = "\xEF\xBF\xBD";                   // U+FFFD
    using Places = std::vector<std::string>;
    const struct {
        std::string text;
        std::string key;    // the member as read
        // Only the byte that can't be read is replaced: in E8 D3 86 that is E8, since D3 86 is a
        // valid two-byte character and stays.
        std::string value;  // its text
        // Places use the names as read, after any repair, not as they stood in the text.
        Places repaired;
        Places replaced;
    } cases[] = {
        {"{\"n\": \"" + javaCard + "\"}", "n", card, {"n"}, {}},
        {"{\"n\": \"a\xC0\x80z\"}", "n", std::string("a\0z", 3), {"n"}, {}},
        {"{\"" + javaCard + "\": \"v\"}", card, "v", {card}, {}},
        {"{\"l\": [\"ok\", \"" + javaCard + "\"]}", "", "", {"l/[1]"}, {}},
        {"{\"n\": \"a\x95\"}", "n", "a" + bad, {}, {"n"}},
        {"{\"n\": \"\xE8\xD3\x86\"}", "n", bad + "\xD3\x86", {}, {"n"}},
        // The writer would cut a member name at NUL.
        {"{\"a\xC0\x80z\": \"v\"}", "a" + bad + "z", "v", {}, {"a" + bad + "z"}},
        {"{\"a\\u0000z\": \"v\"}", "a" + bad + "z", "v", {}, {"a" + bad + "z"}},
        // A name that meets another one once repaired takes a further U+FFFD.
        {"{\"a\x95\": \"v\", \"a" + bad + "\": 1}", "a" + bad + bad, "v", {}, {"a" + bad + bad}},
    };
    for (const auto& c : cases) {
        documentFormat::TextRepairs repairs;
        const std::optional<Json::Value> tree = documentFormat::readStoredDocument(c.text, repairs);
        ASSERT_TRUE(tree) << c.text;
        // Whatever was repaired or replaced, the tree must now be one that the writer keeps
        // unchanged.
        EXPECT_EQ(documentFormat::unwritablePlace(*tree), std::nullopt) << c.text;
        // The row with a list has no text directly under the root, so only its places are
        // compared.
        if (!c.key.empty()) {
            EXPECT_EQ((*tree)[c.key], c.value) << c.text;
        }
        EXPECT_EQ(repairs.repaired, c.repaired) << c.text;
        EXPECT_EQ(repairs.replaced, c.replaced) << c.text;
    }
}

// A stored file with such a comment must still open, and the comment must neither grow nor vanish
// over repeated saves.
TEST(DocumentFormat, AnUnclosedCommentAfterTheRootStaysThroughWrites) {
    documentFormat::TextRepairs repairs;
    const std::optional<Json::Value> tree =
        documentFormat::readStoredDocument("{\"a\": 1} // note\n/* open  \n", repairs);
    ASSERT_TRUE(tree);
    const std::string written = documentFormat::styledText(*tree);
    // The blanks after "open" are gone and the text ends in two line feeds. Reading and writing it
    // again must not add a third.
    EXPECT_EQ(written, "{\n   \"a\" : 1\n} // note\n/* open\n\n");
    const std::optional<Json::Value> again = documentFormat::readStoredDocument(written, repairs);
    ASSERT_TRUE(again);
    EXPECT_EQ(documentFormat::styledText(*again), written);
    EXPECT_FALSE(documentFormat::parseDocument(written))
        << "still refused where text must be exact";
}

// Arrays, strings and null are valid JSON but are refused, since the root has to be an object. A
// comment before the root is allowed.
TEST(DocumentFormat, OnlyAnObjectIsADocument) {
    for (const char* text : {"", "12abc", "[1, 2]", "\"text\"", "null", "{ \"a\" : ", "garbage"})
        EXPECT_FALSE(documentFormat::parseDocument(text)) << text;
    std::string error;
    EXPECT_FALSE(documentFormat::parseDocument("[1]", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(documentFormat::parseDocument("// a comment\n{}"));
}

TEST(DocumentFormat, AbsurdNestingIsADamagedDocumentNotACrash) {
    // The brackets are never closed, so the text is refused in any case. What counts is that the
    // call returns, without running out of stack or letting an exception escape.
    const std::string text = "{\"a\":" + std::string(100000, '[');
    EXPECT_FALSE(documentFormat::parseDocument(text));
}

// Compares the exact text, because a change of layout changes the bytes of each document written
// with styledText.
TEST(DocumentFormat, StyledTextIndentsThreeSpacesAndEndsInALineFeed) {
    Json::Value tree;
    tree["section"]["key"] = 5;
    tree["section"]["list"].append(1);
    tree["section"]["list"].append(2);
    EXPECT_EQ(documentFormat::styledText(tree),
              "{\n   \"section\" : {\n      \"key\" : 5,\n      \"list\" : [ 1, 2 ]\n   }\n}\n");
}

}  // namespace

namespace {

// Random documents with comments between their tokens: line and block
// comments that end in blanks, hold braces, quotes, commas, slashes, stars,
// line ends of every kind, Chinese, NUL and bytes that are no UTF-8.
class Generator {
public:
    // A fixed seed makes a run repeatable with the same standard library; the distribution may
    // draw differently in another one.
    explicit Generator(unsigned seed) : random(seed) {}

    std::string document() {
        std::string text = gap();
        text += '{';
        text += gap();
        text += members(0);
        text += '}';
        text += gap();
        return text;
    }

private:
    // Gives 0 to n - 1. n must be at least 1, as an empty range is not allowed for the
    // distribution.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::string comment() {
        // clang-format off
        static const std::string pieces[] = {
            " ", "\t", "x", "}", "]", ",", "\"", "{", "*", "/", "\r", "\\", "a b", " // ", "/*",
            "\xE4\xB8\xAD", std::string(1, '\0'), "\x95"};
        // clang-format on
        std::string body;
        for (int n = below(6); n > 0; --n)
            body += pieces[below(static_cast<int>(std::size(pieces)))];
        std::string text = "/";
        if (below(2) == 0) {
            // A line end inside the body would close the comment early and leave the rest as bare
            // text between tokens. The real end, one of three kinds, is added below.
            std::erase_if(body, [](char c) { return c == '\n' || c == '\r'; });
            static const char* const ends[] = {"\n", "\r\n", "\r"};
            text += '/';
            text += body;
            text += ends[below(3)];
            return text;
        }
        for (std::size_t at = body.find("*/"); at != std::string::npos; at = body.find("*/"))
            body.erase(at, 2);
        if (!body.empty() && body.back() == '*') body.pop_back();
        text += '*';
        text += body;
        if (below(2) == 0) text += '\n';
        text += "*/";
        return text;
    }

    std::string gap() {
        std::string text;
        // Up to two items. Kinds 2 and 3 both give a comment, so half of them are comments.
        for (int n = below(3); n > 0; --n) {
            const int kind = below(4);
            text += kind == 0 ? " " : kind == 1 ? "\n" : comment();
        }
        return text;
    }

    // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string.
    std::string members(int depth) {
        std::string text;
        // Up to two members, named k0 and k1, so no name occurs twice in one object and no member
        // is lost on reading.
        for (int n = below(3), k = 0; k < n; ++k) {
            if (k > 0) text += ',';
            text += gap();
            text += "\"k";
            text += std::to_string(k);
            text += '"';
            text += gap();
            text += ':';
            text += gap();
            text += value(depth + 1);
            text += gap();
        }
        return text;
    }

    std::string value(int depth) {
        // Beyond depth 2 only plain values are drawn, which ends the recursion. The root's members
        // have depth 1, so lists and objects nest at most two deep below the root.
        const int kind = below(depth > 2 ? 3 : 5);
        if (kind < 3) return kind == 0 ? "1" : kind == 1 ? "\"s\"" : "null";
        std::string text(1, kind == 3 ? '[' : '{');
        text += gap();
        if (kind == 3) {
            for (int n = below(3), k = 0; k < n; ++k) {
                if (k > 0) text += ',';
                text += gap();
                text += value(depth + 1);
                text += gap();
            }
        } else {
            text += members(depth);
        }
        text += kind == 3 ? ']' : '}';
        return text;
    }

    // Each draw advances this state, so adding or moving one changes all the documents that
    // follow.
    std::mt19937 random;
};

// A hand-edited document, however odd its comments, is written so that it
// reads back as the same tree, and written again as the same text.
TEST(DocumentFormat, EveryWrittenDocumentReadsBackAsTheTreeItWasGiven) {
    std::vector<std::string> texts = {
        "{\"\":0// \n}",
        "{\"userInfo\": {\"Guest\": {\"level\": 3 // cleared \n}, // players \n"
        "\"lastUserID\": \"Guest\"}}",
        "{\"a\": [1, // one\t \n 2 /* two */ ], \"b\": {} // none  \r\n}",
    };
    Generator generator(2027);
    for (int n = 0; n < 20000; ++n) texts.push_back(generator.document());
    int documents = 0;
    for (const std::string& text : texts) {
        documentFormat::TextRepairs repairs;
        const std::optional<Json::Value> tree = documentFormat::readStoredDocument(text, repairs);
        // A text that the reader refuses says nothing about the writer and is skipped; the count
        // at the end makes sure that enough were really tried.
        if (!tree) continue;
        ++documents;
        const std::string written = documentFormat::styledText(*tree);
        // Read with the strict reader, though the input went through the tolerant one: what the
        // writer puts out must need no repair.
        const std::optional<Json::Value> again = documentFormat::parseDocument(written);
        ASSERT_TRUE(again) << text << "\nwritten as\n" << written;
        ASSERT_EQ(*again, *tree) << text << "\nwritten as\n" << written;
        // Trees compare equal whatever their comments, so only the text shows that a second save
        // neither moves nor adds any.
        ASSERT_EQ(documentFormat::styledText(*again), written) << text;
    }
    EXPECT_GT(documents, 5000);
}

// A tree whose comments were set by hand is settled on a copy by the writer.
TEST(DocumentFormat, TheWriterSettlesCommentsThatEndInBlanks) {
    Json::Value tree;
    tree["a"] = 1;
    tree["a"].setComment(std::string("// ends in blanks \t "), Json::commentAfterOnSameLine);
    tree["b"] = 2;
    const std::string written = documentFormat::styledText(tree);
    const std::optional<Json::Value> again = documentFormat::parseDocument(written);
    ASSERT_TRUE(again) << written;
    EXPECT_EQ(*again, tree);
    // The caller's tree still has its blanks, so writing did not alter it.
    EXPECT_EQ(tree["a"].getComment(Json::commentAfterOnSameLine), "// ends in blanks \t ");
    EXPECT_NE(written.find("// ends in blanks\n"), std::string::npos) << written;
}

}  // namespace
