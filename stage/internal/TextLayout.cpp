#include "stage/internal/TextLayout.h"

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

// Chinese words of the game's texts that read wrongly when split over two lines.
constexpr std::array<std::string_view, 23> kWholeWords{
    "主菜单", "菜单", "筹码", "庄家", "闲家",   "庄对", "闲对", "和局",
    "赛场",   "余额", "上限", "投注", "按钮",   "成就", "设置", "帮助",
    "记分表", "签到", "奖励", "金币", "百家乐", "电脑", "分享"};

bool punctuationSplit(std::string_view text, std::size_t cut) {
    return isClosing(characterAt(text, cut)) ||
           isOpening(characterAt(text, previousCharacter(text, cut)));
}

// The start of a whole word that `cut` would split, or `cut`.
std::size_t wordSplitBy(std::string_view text, std::size_t cut) {
    for (std::string_view word : kWholeWords) {
        const std::size_t from = cut >= word.size() ? cut - word.size() + 1 : 0;
        for (std::size_t start = from; start < cut; ++start) {
            if (text.substr(start, word.size()) == word) return start;
        }
    }
    return cut;
}

// Moves a break back, never to `floor` or before it, until it starts no line
// with a closing mark, ends none with an opening mark, and splits no Latin
// word nor a word that stays whole; npos when no such break exists.
std::size_t legalBreakAtOrBefore(std::string_view text, std::size_t cut, std::size_t floor,
                                 bool keepWords = true) {
    std::size_t moved = cut;
    for (bool changed = true; changed && moved > floor;) {
        changed = false;
        while (moved > floor && moved < text.size() && punctuationSplit(text, moved)) {
            moved = previousCharacter(text, moved);
            changed = true;
        }
        while (keepWords && moved > floor && moved < text.size() && isWordByte(text[moved]) &&
               isWordByte(text[moved - 1])) {
            --moved;
            changed = true;
        }
        const std::size_t wordStart = keepWords ? wordSplitBy(text, moved) : moved;
        if (wordStart != moved) {
            moved = wordStart;
            changed = true;
        }
    }
    return moved > floor ? moved : std::string_view::npos;
}

// The break for a line cut at `cut` (the most that fits): moved back to a
// legal break; when only splitting a word keeps the punctuation rule, the
// word is split; a cut that cannot move without emptying the line stays.
std::size_t keepPunctuationAttached(std::string_view text, std::size_t cut) {
    for (const bool keepWords : {true, false}) {
        const std::size_t legal = legalBreakAtOrBefore(text, cut, 0, keepWords);
        if (legal != std::string_view::npos) return legal;
    }
    return cut;
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A word alone at the end of a paragraph of words is an orphan when it fills
// less than this share of the width.
constexpr float kLoneWordShare = 0.25f;

// A last line of one character (closing marks aside) reads as an orphan, and
// so does one short word alone at the end of a paragraph of words.
bool isOrphan(std::string_view line, std::string_view paragraph, float maxWidth,
              const TextMeasure& measure) {
    int characters = 0;
    bool oneLatinWord = !line.empty();
    for (std::size_t i = 0; i < line.size(); i += characterLength(line, i)) {
        if (!isClosing(characterAt(line, i))) ++characters;
        if (!isWordByte(line[i])) oneLatinWord = false;
    }
    const bool words = paragraph.find(' ') != std::string_view::npos;
    return characters < 2 || (words && oneLatinWord && measure(line) < maxWidth * kLoneWordShare);
}

// Takes a character (or a word that stays whole, or a Latin word) from the
// line before an orphaned last line, when the two still fit. `starts` holds
// where each line begins in `paragraph`.
void adoptOrphan(std::string_view paragraph, float maxWidth, const TextMeasure& measure,
                 const std::vector<std::size_t>& starts, std::vector<std::string>& lines) {
    if (starts.size() < 2 || !isOrphan(lines.back(), paragraph, maxWidth, measure)) return;
    const std::size_t lastStart = starts.back();
    const std::size_t previousStart = starts[starts.size() - 2];
    std::size_t end = lastStart;
    while (end > previousStart && paragraph[end - 1] == ' ') --end;
    if (end <= previousStart) return;
    const std::size_t cut =
        legalBreakAtOrBefore(paragraph, previousCharacter(paragraph, end), previousStart);
    if (cut == std::string_view::npos) return;
    const std::string_view last = trimSpaces(paragraph.substr(cut));
    const std::string_view before =
        trimSpaces(paragraph.substr(previousStart, cut - previousStart));
    if (before.empty() || measure(last) > maxWidth) return;
    lines[lines.size() - 2] = std::string(before);
    lines.back() = std::string(last);
}

// Where `count` characters from byte `from` end (the text's end when it has fewer).
std::size_t afterCharacters(std::string_view text, std::size_t from, std::size_t count) {
    for (; count > 0 && from < text.size(); --count) from += characterLength(text, from);
    return from;
}

// Bytes of the longest run of whole characters at the start of `text` no
// wider than maxWidth. Runs of 1, 2, 4... characters are measured until one is
// too wide, then the step halves: a line costs measures of a few times its own
// length, however long the text after it, so a paragraph breaks in time
// linear in its length.
std::size_t fittingPrefix(std::string_view text, float maxWidth, const TextMeasure& measure) {
    std::size_t fits = 0;
    std::size_t step = 1;  // characters to try beyond those that fit
    bool growing = true;
    while (step > 0 && fits < text.size()) {
        const std::size_t end = afterCharacters(text, fits, step);
        if (measure(text.substr(0, end)) <= maxWidth) {
            fits = end;
            step = growing ? step * 2 : step / 2;
        } else {
            growing = false;
            step /= 2;
        }
    }
    return fits;
}

// Breaks one paragraph (no line feeds) into lines no wider than maxWidth.
void breakParagraph(std::string_view paragraph, float maxWidth, const TextMeasure& measure,
                    std::vector<std::string>& lines) {
    std::vector<std::string> own;
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    while (start < paragraph.size()) {
        const std::string_view rest = paragraph.substr(start);
        starts.push_back(start);
        std::size_t fit = fittingPrefix(rest, maxWidth, measure);  // bytes that fit
        if (fit == rest.size()) {
            own.emplace_back(trimSpaces(rest));
            break;
        }
        const std::size_t space = rest.substr(0, fit).rfind(' ');
        const std::size_t lastSpace = space == std::string_view::npos ? 0 : space;
        if (fit == 0) fit = characterLength(rest, 0);  // one character wider than the limit
        // Break at the last space when the next character continues a word.
        const bool midWord = fit < rest.size() && rest[fit] != ' ' &&
                             static_cast<unsigned char>(rest[fit]) < 0x80 &&
                             static_cast<unsigned char>(rest[fit - 1]) < 0x80;
        const std::size_t cut =
            keepPunctuationAttached(rest, (midWord && lastSpace > 0) ? lastSpace : fit);
        own.emplace_back(trimSpaces(rest.substr(0, cut)));
        start += cut;
        while (start < paragraph.size() && paragraph[start] == ' ') ++start;
    }
    adoptOrphan(paragraph, maxWidth, measure, starts, own);
    lines.insert(lines.end(), own.begin(), own.end());
}

}  // namespace

std::string cutToWidth(std::string_view text, float maxWidth, const TextMeasure& measure) {
    const std::size_t feed = text.find('\n');
    const std::string_view line = text.substr(0, feed);
    if (feed == std::string_view::npos && fittingPrefix(line, maxWidth, measure) == line.size())
        return std::string(line);
    static constexpr std::string_view kEllipsis = "…";
    const float room = maxWidth - measure(kEllipsis);
    if (room < 0) return {};
    return std::string(trimSpaces(line.substr(0, fittingPrefix(line, room, measure)))) +
           std::string(kEllipsis);
}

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
