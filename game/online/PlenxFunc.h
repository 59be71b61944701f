#pragma once
// The score board's toolbox: tables kept as one flat list of values read in rows of a
// width every caller passes, and text cutting by separators. Stateless; a component only
// so that the board's parts can hold a reference to it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/object/Component.h"

namespace ze {

using FlatValue = std::variant<std::string, int32_t, int64_t>;
using FlatTable = std::vector<FlatValue>;
// Key and value texts in the order they were added.
using TextMap = std::vector<std::pair<std::string, std::string>>;

class PlenxFunc : public Component {
 public:
  // Row counted from 0, column from 1; nullptr outside the table.
  static const FlatValue* getTable(const FlatTable& t, int width, int row, int column);
  static int noItemsTable(const FlatTable& t, int width);
  static void replaceTable(FlatTable& t, int width, int row, int column, FlatValue v);
  static void insertTable(FlatTable& t, int width, int row, int column, FlatValue v);
  static void removeTable(FlatTable& t, int width, int row);

  // A value as text (numbers in decimal) and as a number (text that is not one: nullopt).
  static std::string Text(const FlatValue& v);
  static std::optional<int64_t> Number(const FlatValue& v);

  // Parts of a text cut at every separator, empty parts kept; an empty separator leaves
  // the text whole.
  static std::vector<std::string> Split(std::string_view text, std::string_view sep);
  // Part `index`; nullopt past the last part (and for a negative index).
  static std::optional<std::string> getItem(std::string_view text, std::string_view sep, int index);
  static int lengthSplit(std::string_view text, std::string_view sep);

  // key=value pairs joined by "&".
  static std::string dictToString(const TextMap& m);
  // A JSON object of string members, keys and values escaped.
  static std::string dictToOGobj(const TextMap& m);
  // Undoes backslash escapes (\uXXXX to UTF-8, \n, \t, \", \\ and any other escaped character).
  static std::string unicodeDec(std::string_view text);
  // Picks the quoted value near the keyIndex-th key: modes "back", "forward", "backfind",
  // "backfind2" and the default (any other text). A missing part reads as "NULL"; a
  // "backfind" key that does not occur gives "".
  static std::string jsonParseTo(std::string_view text, std::string_view mode, std::string_view key, int keyIndex,
                                 std::string_view cut, int cutIndex, std::string_view needle, int occ);
  // From `start`, at most `length` characters (both clamped to the text); start 0 is the whole text.
  static std::string subStringOjya(std::string_view text, int start, int length);
};

}  // namespace ze
