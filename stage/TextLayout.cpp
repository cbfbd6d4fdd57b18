#include "stage/TextLayout.h"

#include <algorithm>
#include <array>

namespace stage {

namespace {

// Length of the UTF-8 character starting at `text[i]`.
std::size_t characterLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return i + length <= text.size() ? length : text.size() - i;
}

std::size_t previousCharacter(std::string_view text, std::size_t i) {
    do --i;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80);
    return i;
}

std::string_view characterAt(std::string_view text, std::size_t i) {
    return text.substr(i, characterLength(text, i));
}

// Marks a line may not begin with.
bool isClosing(std::string_view character) {
    static constexpr std::array<std::string_view, 28> marks{
        "，", "。", "、", "；", "：", "！", "？", "）", "」", "』", "》", "〉", "】", "〕",
        "］", "｝", "”",  "’",  "…",  "％", "!",  "?",  ",",  ".",  ";",  ":",  ")",  "]"};
    return std::find(marks.begin(), marks.end(), character) != marks.end();
}

// Marks a line may not end with.
bool isOpening(std::string_view character) {
    static constexpr std::array<std::string_view, 12> marks{"（", "「", "『", "《", "〈", "【",
                                                            "〔", "［", "“",  "‘",  "(",  "["};
    return std::find(marks.begin(), marks.end(), character) != marks.end();
}

bool isWordByte(char c) {
    return c != ' ' && static_cast<unsigned char>(c) < 0x80;
}

bool punctuationSplit(std::string_view text, std::size_t cut) {
    return isClosing(characterAt(text, cut)) ||
           isOpening(characterAt(text, previousCharacter(text, cut)));
}

// Moves a break that would start a line with a closing mark, or end one with
// an opening mark, back by a character (a Latin word goes down whole); a break
// that cannot move without emptying the line stays.
std::size_t keepPunctuationAttached(std::string_view text, std::size_t cut) {
    std::size_t moved = cut;
    while (moved > 0 && moved < text.size() && punctuationSplit(text, moved))
        moved = previousCharacter(text, moved);
    if (moved == 0) return cut;
    std::size_t wordStart = moved;
    while (moved < cut && wordStart > 0 && isWordByte(text[wordStart]) &&
           isWordByte(text[wordStart - 1]))
        --wordStart;
    return wordStart > 0 ? wordStart : moved;
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Breaks one paragraph (no line feeds) into lines no wider than maxWidth.
void breakParagraph(std::string_view paragraph, float maxWidth, const TextMeasure& measure,
                    std::vector<std::string>& lines) {
    while (!paragraph.empty()) {
        if (measure(paragraph) <= maxWidth) {
            lines.emplace_back(trimSpaces(paragraph));
            return;
        }
        std::size_t fit = 0;        // bytes that fit
        std::size_t lastSpace = 0;  // a space inside the fitting part
        for (std::size_t i = 0; i < paragraph.size();) {
            const std::size_t next = i + characterLength(paragraph, i);
            if (measure(paragraph.substr(0, next)) > maxWidth) break;
            if (paragraph[i] == ' ') lastSpace = i;
            fit = next;
            i = next;
        }
        if (fit == 0) fit = characterLength(paragraph, 0);  // one character wider than the limit
        // Break at the last space when the next character continues a word.
        const bool midWord = fit < paragraph.size() && paragraph[fit] != ' ' &&
                             static_cast<unsigned char>(paragraph[fit]) < 0x80 &&
                             static_cast<unsigned char>(paragraph[fit - 1]) < 0x80;
        const std::size_t cut =
            keepPunctuationAttached(paragraph, (midWord && lastSpace > 0) ? lastSpace : fit);
        lines.emplace_back(trimSpaces(paragraph.substr(0, cut)));
        paragraph.remove_prefix(cut);
        while (!paragraph.empty() && paragraph.front() == ' ') paragraph.remove_prefix(1);
    }
}

}  // namespace

std::vector<std::string> breakTextIntoLines(std::string_view text, float maxWidth,
                                            const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = text.find('\n', start);
        const std::string_view paragraph = text.substr(
            start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
        if (maxWidth <= 0 || paragraph.empty()) {
            lines.emplace_back(paragraph);
        } else {
            breakParagraph(paragraph, maxWidth, measure, lines);
        }
        if (feed == std::string_view::npos) break;
        start = feed + 1;
    }
    return lines;
}

}  // namespace stage
