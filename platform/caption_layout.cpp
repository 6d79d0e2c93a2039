// Caption text rules: access-key ampersands and word wrap at spaces.
#include "platform/caption_layout.h"

namespace platform {
namespace {

// Greedy fill: each word joins the line while the line still fits.
void WrapParagraph(std::string_view paragraph, int width_px, const MeasureWidth& measure,
                   std::vector<std::string>& lines) {
  std::string line;
  bool first = true;
  std::size_t start = 0;
  // Using <= lets an empty paragraph pass once and give one empty line, which keeps blank lines in
  // the caption.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    // The first word is taken unmeasured, so an over-wide one gets no empty line before it. A flag
    // is needed because a leading space makes the first word itself empty.
    if (first) {
      line = word;
      first = false;
    } else {
      // If five characters fit, "ab cd ef" grows to "ab cd", then pushes that and starts again
      // with "ef".
      std::string longer = line + ' ';
      longer += word;
      if (measure(longer) <= width_px) {
        line = std::move(longer);
      } else {
        lines.push_back(std::move(line));
        line = word;
      }
    }
    start = end + 1;
  }
  lines.push_back(std::move(line));
}

}  // namespace

// Pairs are consumed from the left: "A&&B &C" becomes "A&B C", and "&&&" becomes a single "&".
std::string ShownText(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      shown += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      shown += '&';
      ++i;
    }
  }
  return shown;
}

std::vector<std::string> WrapLines(std::string_view text, int width_px,
                                   const MeasureWidth& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(paragraph, width_px, measure, lines);
    // Tested after wrapping, so the text behind the last break is kept: "a\n" gives "a" and an
    // empty line.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace platform
