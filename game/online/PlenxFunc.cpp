/*
 * Treats a plain list of values as rows of a fixed width, and cuts text by plain separator search
 * without parsing its syntax. Table calls turn row and column into one index, row * width + column
 * - 1, and refuse an index past the list's end. The text calls rest on getItem and lengthSplit,
 * which agree on numbering: n separators make parts 0 to n. jsonParseTo chains the two. Nothing is
 * remembered between calls, so each caller must pass the width the table was filled with.
 */
#include "game/online/PlenxFunc.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace ze {

// The pointer leads into t and goes stale once the table is resized or destroyed. At width 3, row
// 2 column 1 is index 6; column 4 is refused, since it would read the next row's first value.
const FlatValue* PlenxFunc::getTable(const FlatTable& t, int width, int row, int column) {
  if (width <= 0 || row < 0 || column < 1 || column > width) return nullptr;
  size_t i = size_t(row) * size_t(width) + size_t(column - 1);
  return i < t.size() ? &t[i] : nullptr;
}

// A last row that is not full is not counted: 7 values at width 3 give 2 rows.
int PlenxFunc::noItemsTable(const FlatTable& t, int width) { return width <= 0 ? 0 : int(t.size() / size_t(width)); }

void PlenxFunc::replaceTable(FlatTable& t, int width, int row, int column, FlatValue v) {
  if (width <= 0 || row < 0 || column < 1) return;
  size_t i = size_t(row) * size_t(width) + size_t(column - 1);
  if (i < t.size()) t[i] = std::move(v);
}

// Inserts one value, not a row, and shifts all later values by one place. A whole row takes width
// calls, columns 1 to width in order; until the last one, the rows behind it read out of step.
void PlenxFunc::insertTable(FlatTable& t, int width, int row, int column, FlatValue v) {
  if (width <= 0 || row < 0 || column < 1) return;
  size_t i = size_t(row) * size_t(width) + size_t(column - 1);
  // An index equal to the size is accepted so that a table can grow at its end: with 6 values at
  // width 3, row 2 column 1 appends.
  if (i <= t.size()) t.insert(t.begin() + long(i), std::move(v));
}

void PlenxFunc::removeTable(FlatTable& t, int width, int row) {
  if (width <= 0 || row < 0) return;
  size_t from = size_t(row) * size_t(width);
  if (from >= t.size()) return;
  // Clamped so that a short last row is erased only up to the list's end.
  size_t to = std::min(t.size(), from + size_t(width));
  t.erase(t.begin() + long(from), t.begin() + long(to));
}

std::string PlenxFunc::Text(const FlatValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  // Only int64_t is left here; a further type added to FlatValue would make this get throw.
  return std::to_string(std::get<int64_t>(v));
}

std::optional<int64_t> PlenxFunc::Number(const FlatValue& v) {
  if (const auto* i = std::get_if<int32_t>(&v)) return *i;
  if (const auto* l = std::get_if<int64_t>(&v)) return *l;
  const std::string& s = std::get<std::string>(v);
  int64_t n = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The whole text must be one number: "12a" stops early, " 12" and "+12" fail at once, and a
  // value too big for 64 bits sets ec.
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return n;
}

std::vector<std::string> PlenxFunc::Split(std::string_view text, std::string_view sep) {
  std::vector<std::string> parts;
  if (sep.empty()) return {std::string(text)};
  size_t at = 0;
  while (true) {
    size_t hit = text.find(sep, at);
    // What follows the last separator is a part too: "a,b," gives "a", "b" and "", and an empty
    // text gives one empty part.
    if (hit == std::string_view::npos) {
      parts.emplace_back(text.substr(at));
      return parts;
    }
    parts.emplace_back(text.substr(at, hit - at));
    at = hit + sep.size();
  }
}

// Scans only as far as the wanted part and builds no list. For "a,b,c" and index 1 the loop moves
// at to 2, the next comma is at 3, and the result is "b".
std::optional<std::string> PlenxFunc::getItem(std::string_view text, std::string_view sep, int index) {
  if (index < 0) return std::nullopt;
  if (sep.empty()) return index == 0 ? std::optional<std::string>(std::string(text)) : std::nullopt;
  size_t at = 0;
  for (int i = 0; i < index; ++i) {
    size_t hit = text.find(sep, at);
    if (hit == std::string_view::npos) return std::nullopt;
    at = hit + sep.size();
  }
  size_t end = text.find(sep, at);
  return std::string(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
}

int PlenxFunc::lengthSplit(std::string_view text, std::string_view sep) {
  if (sep.empty()) return 1;
  int n = 1;
  for (size_t at = text.find(sep); at != std::string_view::npos; at = text.find(sep, at + sep.size())) ++n;
  return n;
}

static std::string TrimTrailing(std::string s, char c) {
  while (!s.empty() && s.back() == c) s.pop_back();
  return s;
}

std::string PlenxFunc::dictToString(const TextMap& m) {
  std::string out;
  for (const auto& [k, v] : m) out += k + "=" + v + "&";
  return TrimTrailing(std::move(out), '&');
}

std::string PlenxFunc::dictToOGobj(const TextMap& m) {
  // Values carry friend- and player-made text: written through the JSON writer, so a quote
  // or backslash in them cannot end a string early.
  std::string out = "{";
  for (const auto& [k, v] : m) out += nlohmann::json(k).dump() + ":" + nlohmann::json(v).dump() + ",";
  // Each member ends in a quote before its comma, so just the added comma is trimmed; an empty map
  // gives "{}".
  return TrimTrailing(std::move(out), ',') + "}";
}

// The lead byte tells the length and each later byte carries six bits: 0x20AC becomes E2 82 AC.
static void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

static std::optional<uint32_t> Hex4(std::string_view t, size_t at) {
  if (at + 4 > t.size()) return std::nullopt;
  uint32_t v = 0;
  auto [p, ec] = std::from_chars(t.data() + at, t.data() + at + 4, v, 16);
  // All four characters must be hex digits: "12G4" stops at the G and is refused.
  if (ec != std::errc() || p != t.data() + at + 4) return std::nullopt;
  return v;
}

std::string PlenxFunc::unicodeDec(std::string_view t) {
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '\\' || i + 1 == t.size()) {
      out += t[i];
      continue;
    }
    char e = t[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'a': out += '\a'; break;
      case 'v': out += '\v'; break;
      case 'u': {
        std::optional<uint32_t> cp = Hex4(t, i + 1);
        if (!cp) {
          out += 'u';
          break;
        }
        // Leaves i on the last hex digit; the loop's own ++i steps past it.
        i += 4;
        // Characters above 0xFFFF come as two escapes, a high and a low half, that must be joined
        // before encoding: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (*cp >= 0xD800 && *cp < 0xDC00 && i + 6 < t.size() && t[i + 1] == '\\' && t[i + 2] == 'u') {
          if (std::optional<uint32_t> lo = Hex4(t, i + 3); lo && *lo >= 0xDC00 && *lo < 0xE000) {
            *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*lo - 0xDC00);
            i += 6;
          }
        }
        AppendUtf8(out, *cp);
        break;
      }
      default: out += e; break;
    }
  }
  return out;
}

namespace {

std::string Item(std::string_view text, std::string_view sep, int index) {
  return PlenxFunc::getItem(text, sep, index).value_or("NULL");
}

constexpr std::string_view kQuote = "\"";

}  // namespace

std::string PlenxFunc::jsonParseTo(std::string_view text, std::string_view mode, std::string_view key, int keyIndex,
                                   std::string_view cut, int cutIndex, std::string_view needle, int occ) {
  const bool hasKey = !key.empty() && text.find(key) != std::string_view::npos;
  if (mode == "back") {
    std::string seg = Item(text, key, keyIndex - 1);
    // Counts quoted values backwards from the key. If {"name":"Ann", stands before it, the quotes
    // cut that into 5 parts, so occ 1 takes part 3, Ann, and occ 2 takes part 1, name.
    return Item(seg, kQuote, lengthSplit(seg, kQuote) - 2 * occ);
  }
  if (mode == "forward") return Item(Item(text, key, keyIndex), kQuote, 2 * occ - 1);
  if (mode == "backfind") {
    // Without this check part 0 of a text lacking the key would be the whole text.
    if (!hasKey) return "";
    std::string seg = Item(text, key, keyIndex - 1);
    return Item(Item(seg, needle, lengthSplit(seg, needle) - occ), kQuote, 1);
  }
  if (mode == "backfind2") {
    std::string seg = Item(text, key, keyIndex - 1);
    size_t len = 10;
    std::string_view window;
    // Widens the window from the segment's end, 10 characters at a time, until it holds occ
    // needles or the whole segment, which also ends the loop when there are too few.
    while (true) {
      window = std::string_view(seg).substr(seg.size() > len ? seg.size() - len : 0);
      if (window.size() >= seg.size() || lengthSplit(window, needle) - 1 >= occ) break;
      len += 10;
    }
    return Item(Item(window, needle, 1), kQuote, 1);
  }
  // Without the key, cut and cutIndex are ignored and the needle is sought in the whole text.
  std::string piece = hasKey ? Item(Item(Item(text, key, keyIndex), cut, cutIndex), needle, occ) : Item(text, needle, occ);
  return Item(piece, kQuote, 1);
}

std::string PlenxFunc::subStringOjya(std::string_view text, int start, int length) {
  if (start <= 0) return std::string(text);
  // Needed because substr throws when the start lies past the end.
  if (size_t(start) >= text.size()) return {};
  return std::string(text.substr(size_t(start), length < 0 ? std::string_view::npos : size_t(length)));
}

}  // namespace ze
