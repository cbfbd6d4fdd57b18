/*
 * Reads C++ source with a single cursor, `at`, that all the scanning steps share. The main loop
 * drops comments and character literals, and hands each double quote it meets to the literal
 * readers, which decode one piece and then look ahead for adjacent ones. The skipping and
 * literal-reading steps leave the cursor just past what they consumed, while the escape and number
 * readers leave it on the last character used, because their caller's loop advances it. The JSON
 * walk and the ideograph test are independent of this scanner.
 */
#include "SourceTexts.h"

#include <cctype>

namespace {

bool isIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The branches follow the UTF-8 length limits: the lead byte carries the top bits and the
// following bytes six bits each. For example, 0x4E2D takes the third branch and becomes E4 B8 AD.
void appendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Scanner {
public:
    explicit Scanner(std::string_view source) : text(source) {}

    std::vector<std::string> literals() {
        std::vector<std::string> found;
        while (at < text.size()) {
            // Comments are tested before quotes, so a quote inside a comment opens nothing.
            // Literals are consumed whole, so a // inside one is not taken for a comment.
            if (skipComment()) continue;
            const char c = text[at];
            // A character literal is skipped as a unit; otherwise the double quote in '"' would
            // open a string.
            if (c == '\'' && !isDigitSeparator()) {
                skipQuoted('\'');
            } else if (c == '"') {
                found.push_back(joinedLiteral());
            } else {
                ++at;
            }
        }
        return found;
    }

private:
    bool skipComment() {
        if (text.compare(at, 2, "//") == 0) {
            // The newline itself is left for the caller. An unclosed block comment, like a line
            // comment on the last line, runs to the end of the text.
            const std::size_t end = text.find('\n', at);
            at = end == std::string_view::npos ? text.size() : end;
            return true;
        }
        if (text.compare(at, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", at + 2);
            at = end == std::string_view::npos ? text.size() : end + 2;
            return true;
        }
        return false;
    }

    // The identifier or number that ends right before `position`.
    std::string_view tokenBefore(std::size_t position) const {
        // Apostrophes count as part of the token, so at the second quote of 1'000'000 the token is
        // 1'000, which still starts with a digit.
        std::size_t start = position;
        while (start > 0 && (isIdentifierChar(text[start - 1]) || text[start - 1] == '\'')) --start;
        return text.substr(start, position - start);
    }

    // 1'000'000: the quote inside a number.
    bool isDigitSeparator() const {
        const std::string_view token = tokenBefore(at);
        // A leading digit tells a number from a prefix: in 1'000 the token is 1, in u'x' it is u,
        // and before a plain 'x' it is empty.
        return !token.empty() && std::isdigit(static_cast<unsigned char>(token.front()));
    }

    void skipQuoted(char quote) {
        // The character after a backslash is stepped over, so the escaped quote in '\'' does not
        // end the literal.
        for (++at; at < text.size() && text[at] != quote; ++at)
            if (text[at] == '\\') ++at;
        ++at;
    }

    bool isRawPrefix() const {
        // The main loop passes prefix letters as ordinary characters, so the prefix has to be
        // found by looking back from the quote. Comparing the whole token keeps a longer name that
        // merely ends in R from counting.
        const std::string_view token = tokenBefore(at);
        return token == "R" || token == "u8R" || token == "uR" || token == "UR" || token == "LR";
    }

    std::string joinedLiteral() {
        // Each piece is decoded before it is joined, so "\x4" "1" stays two characters and does
        // not become \x41.
        std::string joined = oneLiteral();
        for (;;) {
            // The look-ahead moves the cursor over spaces, comments and a possible prefix. If no
            // literal follows, it returns here and the main loop scans that stretch again.
            const std::size_t resume = at;
            while (at < text.size() &&
                   (std::isspace(static_cast<unsigned char>(text[at])) || skipComment())) {
                if (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
            }
            std::size_t prefixEnd = at;
            while (prefixEnd < text.size() && isIdentifierChar(text[prefixEnd])) ++prefixEnd;
            const std::string_view prefix = text.substr(at, prefixEnd - at);
            const bool isPrefix = prefix.empty() || prefix == "u8" || prefix == "u" ||
                                  prefix == "U" || prefix == "L" || prefix == "R" ||
                                  prefix == "u8R";
            if (prefixEnd < text.size() && text[prefixEnd] == '"' && isPrefix) {
                // The cursor goes to the quote, not the prefix, because the reader expects to
                // start there and looks back for an R.
                at = prefixEnd;
                joined += oneLiteral();
            } else {
                at = resume;
                return joined;
            }
        }
    }

    std::string oneLiteral() {
        // This must come before the cursor moves, since it examines what precedes the opening
        // quote.
        if (isRawPrefix()) return rawLiteral();
        std::string value;
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            if (text[at] == '\\') {
                escape(value);
            } else {
                value += text[at];
            }
        }
        ++at;
        return value;
    }

    std::string rawLiteral() {
        const std::size_t open = text.find('(', at);
        // The closing mark includes the delimiter, so R"x(a)b)x" ends at )x" and gives a)b.
        // Backslashes in between are copied undecoded.
        std::string closing(1, ')');
        closing.append(text.substr(at + 1, open - at - 1)).push_back('"');
        const std::size_t end = text.find(closing, open);
        const std::string value(text.substr(open + 1, end - open - 1));
        at = end + closing.size();
        return value;
    }

    // Decodes the escape at `at` (the backslash); leaves `at` on its last character.
    void escape(std::string& value) {
        const char kind = text[++at];
        switch (kind) {
            case 'n':
                value += '\n';
                return;
            case 't':
                value += '\t';
                return;
            case 'r':
                value += '\r';
                return;
            case 'a':
                value += '\a';
                return;
            case 'b':
                value += '\b';
                return;
            case 'f':
                value += '\f';
                return;
            case 'v':
                value += '\v';
                return;
            case 'x':
                value += static_cast<char>(number(16, 8));
                return;
            case 'u':
                appendUtf8(value, number(16, 4));
                return;
            case 'U':
                appendUtf8(value, number(16, 8));
                return;
            default:
                break;
        }
        if (kind >= '0' && kind <= '7') {
            // Steps back because the number reader starts after the cursor, and here the first
            // digit has already been read. For \101 it returns 65, the letter A; \0 also comes
            // this way.
            --at;
            value += static_cast<char>(number(8, 3));
            return;
        }
        value += kind;
    }

    // Up to `digits` digits of `base` after `at`; leaves `at` on the last one.
    unsigned long number(int base, int digits) {
        unsigned long result = 0;
        for (int i = 0; i < digits && at + 1 < text.size(); ++i) {
            const char c =
                static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
            // 99 is larger than any base used, so a character that is no digit stops the number;
            // an 8 stops an octal one in the same way.
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                                                                          : 99;
            if (digit >= base) break;
            result = result * base + digit;
            ++at;
        }
        return result;
    }

    std::string_view text;
    std::size_t at = 0;
};

}  // namespace

std::vector<std::string> stringLiterals(std::string_view source) {
    return Scanner(source).literals();
}

void collectStrings(const Json::Value& tree, std::vector<std::string>& out) {
    // Appends to whatever `out` already holds and keeps duplicates. Numbers, booleans and nulls
    // add nothing.
    if (tree.isString()) {
        out.push_back(tree.asString());
        return;
    }
    if (!tree.isArray() && !tree.isObject()) return;
    for (const Json::Value& child : tree) collectStrings(child, out);
}

bool hasChinese(std::string_view text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Both ranges below lie where UTF-8 uses three bytes, so other lead bytes are passed over.
        // Continuation bytes fail this test too, which lets the loop advance one byte at a time.
        if ((lead & 0xF0) != 0xE0) continue;
        const unsigned long code =
            ((lead & 0x0Ful) << 12) | ((text[i + 1] & 0x3Ful) << 6) | (text[i + 2] & 0x3Ful);
        if ((code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF)) return true;
    }
    return false;
}
