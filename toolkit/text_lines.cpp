#include "toolkit/text_lines.h"

#include "system/text.h"

#include <algorithm>
#include <string_view>

namespace {

// Every letter takes a pixel at least (one that takes none, a mark over the letter before it,
// aside): a text of more letters than its width has pixels never fits, and only as many of its
// letters as that are ever measured. A value of megabytes then costs what the width holds.
size_t mostLetters(int width)
{
    return static_cast<size_t>(std::max(width, 0));
}

// The bytes of the first letters of `text`, at most `count` of them, and how many they are.
size_t bytesOfLetters(std::string_view text, size_t count, size_t* letters = nullptr)
{
    size_t pos = 0, n = 0;
    for (; n < count && pos < text.size(); ++n)
        nextCodePoint(text, pos);
    if (letters)
        *letters = n;
    return pos;
}

bool fits(const TFont& font, std::string_view text, int width)
{
    if (bytesOfLetters(text, mostLetters(width)) < text.size())
        return false;
    return recordedTextWidth(font, std::string(text)) <= width;
}

// The bytes of the most letters of `text` from its start that fit in `width` followed by
// `after`, at least `least` letters.
size_t bytesThatFit(const TFont& font, std::string_view text, int width, std::string_view after, size_t least)
{
    size_t high = 0;
    bytesOfLetters(text, mostLetters(width), &high);
    high = std::max(high, least);
    size_t low = least;
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        std::string tried(text.substr(0, bytesOfLetters(text, mid)));
        tried += after;
        if (fits(font, tried, width))
            low = mid;
        else
            high = mid - 1;
    }
    return bytesOfLetters(text, low);
}

// The lines of one line of text; stops once more than `maxLines` lines are out.
void wrapLine(const TFont& font, std::string_view line, int width, std::vector<std::string>& out,
              size_t maxLines)
{
    if (fits(font, line, width)) {
        out.emplace_back(line);
        return;
    }
    std::string current;
    size_t pos = 0;
    while (out.size() <= maxLines) {
        const size_t wordStart = line.find_first_not_of(' ', pos);
        if (wordStart == std::string_view::npos)
            break; // blanks at the end of a line show nothing
        const size_t wordEnd = std::min(line.find(' ', wordStart), line.size());
        std::string_view word = line.substr(wordStart, wordEnd - wordStart);
        const std::string_view blanks = line.substr(pos, wordStart - pos);
        pos = wordEnd;
        if (!current.empty()) {
            std::string joined = current;
            joined += blanks;
            joined += word;
            if (fits(font, joined, width)) {
                current = std::move(joined);
                continue;
            }
            out.push_back(std::move(current));
            current.clear();
        }
        // A word starts the line; one wider than the line is broken between letters, at least
        // one on each line, so that every break moves on.
        while (!fits(font, word, width) && out.size() <= maxLines) {
            const size_t n = bytesThatFit(font, word, width, {}, 1);
            out.emplace_back(word.substr(0, n));
            word.remove_prefix(n);
        }
        current = word;
    }
    if (!current.empty() && out.size() <= maxLines)
        out.push_back(std::move(current));
}

} // namespace

std::vector<std::string> wrappedLines(const TFont& font, const std::string& text, int width, size_t maxLines)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (lines.size() <= maxLines) {
        const size_t end = text.find('\n', start);
        wrapLine(font, std::string_view(text).substr(start, end - start), width, lines, maxLines);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::string fittedLine(const TFont& font, const std::string& text, int width)
{
    if (fits(font, text, width))
        return text;
    static const std::string ellipsis = "\u2026";
    return text.substr(0, bytesThatFit(font, text, width, ellipsis, 0)) + ellipsis;
}

std::vector<std::string> firstLines(const TFont& font, std::vector<std::string> lines, size_t count,
                                    int width)
{
    count = std::max<size_t>(count, 1);
    if (lines.size() > count) {
        lines.resize(count);
        // Shortened until the "…" fits after it, however the line ended.
        lines.back() = fittedLine(font, lines.back() + "\u2026", width);
    }
    return lines;
}

std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}
