#include "stage/TextLayout.h"

namespace stage {

namespace {

// Length of the UTF-8 character starting at `text[i]`.
std::size_t characterLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return i + length <= text.size() ? length : text.size() - i;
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
        const std::size_t cut = (midWord && lastSpace > 0) ? lastSpace : fit;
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
