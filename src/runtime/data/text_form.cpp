// A form is a letter for the kind of container, its size (width and height for a grid) as numbers,
// then its values:
//
//   12.5,      a number, in the fewest digits that give it back
//   ,          an absent value
//   5:a%0Ab    a text after its written length; "%" and unprintable bytes are escaped
//   40*0,      in a grid, a number or an absent value repeated
//
// Texts need no quoting, so forms stored inside one another barely grow.

#include "runtime/data/text_form.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>

namespace rt {
namespace {

enum class Kind : char { map = 'M', list = 'L', grid = 'G', queue = 'Q', priority_queue = 'P' };

constexpr char value_end = ',';
constexpr char text_start = ':';
constexpr char repeat = '*';
constexpr char escape = '%';
constexpr std::size_t escape_digits = 2;

bool is_printable(char letter) { return letter >= ' ' && letter <= '~'; }

void write(std::string& form, const Value& value) {
  if (!value.is_text()) {
    if (value.is_number()) form += fmt::format("{}", value.number());
    form += value_end;
    return;
  }
  std::string escaped;
  for (const char letter : value.text()) {
    if (is_printable(letter) && letter != escape) {
      escaped += letter;
    } else {
      escaped += fmt::format("{}{:02X}", escape, static_cast<std::uint8_t>(letter));
    }
  }
  form += fmt::format("{}{}{}", escaped.size(), text_start, escaped);
}

/// A text as it is written in a form.
std::string written(std::string_view text) {
  std::string form;
  write(form, std::string(text));
  return form;
}

std::string header(Kind kind, std::size_t size) {
  return fmt::format("{}{}{}", static_cast<char>(kind), size, value_end);
}

template <class Sequence>
std::string write_sequence(Kind kind, const Sequence& values) {
  std::string form = header(kind, values.size());
  for (const Value& value : values) write(form, value);
  return form;
}

/// Texts never repeat, or a short form could ask for any amount of memory.
bool repeats(const Value& a, const Value& b) {
  if (!a.is_number() || !b.is_number()) return a.is_absent() && b.is_absent();
  return std::bit_cast<std::uint64_t>(a.number()) == std::bit_cast<std::uint64_t>(b.number());
}

bool is_nan(const Value& value) { return std::isnan(value.number_or(0)); }

/// Where the next byte is that no written text may hold: one that is unprintable, or an escape that
/// is not one. A search that tries many texts overlapping one another asks it first, from places
/// that seldom move back, so that the bytes are read about once.
class BadBytes {
 public:
  explicit BadBytes(std::string_view form)
      : form_(form), clear_from_(form.size()), bad_(form.size()) {}

  /// Whether `length` bytes from `at` can be a text: none of them is bad, and no escape is cut off
  /// at their end.
  bool clear(std::size_t at, std::size_t length) {
    const std::string_view text = form_.substr(at, length);
    const bool cut = text.ends_with(escape) || text.substr(0, text.size() - 1).ends_with(escape);
    return !cut && length <= form_.size() - at && first_from(at) - at >= length;
  }

 private:
  /// The form's size where there is none.
  std::size_t first_from(std::size_t at) {
    if (at > bad_) {
      clear_from_ = at;
      bad_ = first_in(at, form_.size());
    } else if (at < clear_from_) {
      const std::size_t bad = first_in(at, clear_from_);
      if (bad < clear_from_) bad_ = bad;
      clear_from_ = at;
    }
    return bad_;
  }

  /// `to` where none of the bytes from `from` is bad.
  std::size_t first_in(std::size_t from, std::size_t to) const {
    for (std::size_t at = from; at < to; ++at) {
      if (!is_printable(form_[at])) return at;
      if (form_[at] == escape &&
          !(at + escape_digits < form_.size() && is_hex(form_[at + 1]) && is_hex(form_[at + 2]))) {
        return at;
      }
    }
    return to;
  }

  static bool is_hex(char letter) { return std::isxdigit(static_cast<unsigned char>(letter)); }

  std::string_view form_;
  std::size_t clear_from_;  ///< no byte is bad from here to `bad_`
  std::size_t bad_;
};

/// After the first fault it gives only zeros and absent values.
class Reader {
 public:
  Reader(std::string_view form, Kind kind) : form_(form), rest_(form) {
    if (require(rest_.starts_with(static_cast<char>(kind)))) rest_.remove_prefix(1);
  }
  /// Reads values from `at` on, and asks `bad` before it reads a text.
  Reader(std::string_view form, std::size_t at, BadBytes& bad)
      : form_(form), rest_(form.substr(std::min(at, form.size()))), bad_(&bad) {}

  bool require(bool condition) {
    if (!condition) {
      ok_ = false;
      rest_ = {};
    }
    return ok_;
  }
  bool ok() const { return ok_; }
  bool done() const { return rest_.empty(); }
  /// How far into the form it has read.
  std::size_t at() const { return form_.size() - rest_.size(); }

  std::size_t size() { return parse<std::size_t>(take_through(value_end)); }
  /// 1 when the next value is not repeated.
  std::size_t repetitions() {
    return next_mark() == repeat ? parse<std::size_t>(take_through(repeat)) : 1;
  }

  Value value() {
    if (next_mark() == text_start) return text(parse<std::size_t>(take_through(text_start)));
    const std::string_view digits = take_through(value_end);
    return digits.empty() ? Value() : Value(parse<double>(digits));
  }

  /// `result`, if all of the form has been read without a fault.
  template <class T>
  std::optional<T> finish(T result) {
    if (!require(rest_.empty())) return std::nullopt;
    return result;
  }

 private:
  char next_mark() const {
    const auto mark = std::ranges::find_if(rest_, [](char letter) {
      return letter == value_end || letter == text_start || letter == repeat;
    });
    return mark == rest_.end() ? value_end : *mark;
  }

  std::string_view take(std::size_t length) {
    if (!require(length <= rest_.size())) return {};
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
  }

  /// What comes before `mark`.
  std::string_view take_through(char mark) {
    const std::string_view taken = take(rest_.find(mark));
    take(1);
    return taken;
  }

  template <class Number, class... Base>
  Number parse(std::string_view digits, Base... base) {
    Number number{};
    if (!require(!digits.empty())) return {};
    const char* const end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, number, base...);
    return require(parsed.ec == std::errc{} && parsed.ptr == end) ? number : Number{};
  }

  std::string text(std::size_t length) {
    constexpr int hexadecimal = 16;
    if (bad_ != nullptr && !require(bad_->clear(at(), length))) return {};
    const std::string_view escaped = take(length);
    std::string result;
    for (std::size_t at = 0; at < escaped.size() && require(is_printable(escaped[at])); ++at) {
      if (escaped[at] != escape) {
        result += escaped[at];
      } else if (require(at + escape_digits < escaped.size())) {
        const std::string_view digits = escaped.substr(at + 1, escape_digits);
        result += static_cast<char>(parse<std::uint8_t>(digits, hexadecimal));
        at += escape_digits;
      }
    }
    return result;
  }

  std::string_view form_;
  std::string_view rest_;
  BadBytes* bad_ = nullptr;
  bool ok_ = true;
};

template <class Sequence>
std::optional<Sequence> read_sequence(std::string_view text, Kind kind) {
  Reader reader(text, kind);
  Sequence values;
  for (std::size_t left = reader.size(); left > 0 && reader.ok(); --left) {
    values.push_back(reader.value());
  }
  return reader.finish(std::move(values));
}

}  // namespace

std::string to_text(const List& list) { return write_sequence(Kind::list, list); }

std::string to_text(const Queue& queue) { return write_sequence(Kind::queue, queue); }

std::string to_text(const Map& map) {
  std::string form = header(Kind::map, map.size());
  for (const auto& [key, value] : map) {
    write(form, key);
    write(form, value);
  }
  return form;
}

std::string to_text(const PriorityQueue<Value>& queue) {
  std::string form = header(Kind::priority_queue, queue.size());
  for (const auto& [value, priority] : queue.entries()) {
    write(form, priority);
    write(form, value);
  }
  return form;
}

std::string to_text(const Grid<Value>& grid) {
  std::string form = header(Kind::grid, grid.width());
  write(form, grid.height());
  for (std::span<const Value> cells = grid.cells(); !cells.empty();) {
    std::size_t run = 1;
    while (run < cells.size() && repeats(cells.front(), cells[run])) ++run;
    if (run > 1) form += fmt::format("{}{}", run, repeat);
    write(form, cells.front());
    cells = cells.subspan(run);
  }
  return form;
}

std::optional<List> list_from_text(std::string_view text) {
  return read_sequence<List>(text, Kind::list);
}

std::optional<Queue> queue_from_text(std::string_view text) {
  return read_sequence<Queue>(text, Kind::queue);
}

Map map_entries_in_place(std::string_view text) {
  Reader reader(text, Kind::map);
  Map map;
  for (std::size_t left = reader.size(); left > 0 && reader.ok(); --left) {
    Value key = reader.value();
    Value value = reader.value();
    if (!reader.ok() || is_nan(key) || !map.emplace(std::move(key), std::move(value)).second) break;
  }
  return map;
}

std::vector<FoundEntry> find_map_entries(std::string_view bytes, std::string_view key,
                                         std::optional<std::string_view> then) {
  const std::string key_form = written(key);
  const std::string then_form = then ? written(*then) : "";
  BadBytes bad(bytes);
  std::vector<FoundEntry> found;
  for (std::size_t at = bytes.find(key_form); at != bytes.npos; at = bytes.find(key_form, at)) {
    Reader reader(bytes, at + key_form.size(), bad);
    FoundEntry entry{.value = reader.value()};
    if (!reader.ok()) {
      ++at;
      continue;
    }
    at = reader.at();
    if (then && bytes.substr(at).starts_with(then_form)) {
      Reader next(bytes, at + then_form.size(), bad);
      Value value = next.value();
      if (next.ok()) {
        entry.then = std::move(value);
        at = next.at();
      }
    }
    found.push_back(std::move(entry));
  }
  return found;
}

std::optional<std::string> find_damaged_text(std::string_view bytes, std::string_view key) {
  const std::string key_form = written(key);
  std::optional<std::string_view> longest;
  for (std::size_t at = bytes.find(key_form); at != bytes.npos; at = bytes.find(key_form, at + 1)) {
    const std::string_view rest = bytes.substr(at + key_form.size());
    const std::size_t digits = rest.find_first_not_of("0123456789");
    if (digits == 0 || digits == rest.npos || rest[digits] != text_start) continue;
    std::size_t length = rest.size();  // as long as the bytes, where the length is too large
    std::from_chars(rest.data(), rest.data() + digits, length);
    const std::string_view text = rest.substr(digits + 1, length);
    if (!longest || text.size() > longest->size()) longest = text;
  }
  if (!longest) return std::nullopt;
  constexpr int hexadecimal = 16;
  const auto is_hex = [](char letter) { return std::isxdigit(static_cast<unsigned char>(letter)); };
  std::string text;
  for (std::size_t at = 0; at < longest->size(); ++at) {
    const std::string_view digits = longest->substr(at + 1, escape_digits);
    if ((*longest)[at] != escape || digits.size() < escape_digits ||
        !std::ranges::all_of(digits, is_hex)) {
      text += (*longest)[at];
      continue;
    }
    std::uint8_t byte = 0;
    std::from_chars(digits.data(), digits.data() + escape_digits, byte, hexadecimal);
    text += static_cast<char>(byte);
    at += escape_digits;
  }
  return text;
}

std::optional<Map> map_from_text(std::string_view text) {
  Reader reader(text, Kind::map);
  Map map;
  for (std::size_t left = reader.size(); left > 0 && reader.ok(); --left) {
    Value key = reader.value();
    Value value = reader.value();
    reader.require(!is_nan(key) && map.emplace(std::move(key), std::move(value)).second);
  }
  return reader.finish(std::move(map));
}

std::optional<PriorityQueue<Value>> priority_queue_from_text(std::string_view text) {
  Reader reader(text, Kind::priority_queue);
  PriorityQueue<Value> queue;
  double lowest = -HUGE_VAL;
  for (std::size_t left = reader.size(); left > 0; --left) {
    const Value priority = reader.value();
    if (!reader.require(priority.is_number() && priority.number() >= lowest)) break;
    lowest = priority.number();
    queue.add(reader.value(), lowest);
  }
  return reader.finish(std::move(queue));
}

std::optional<Grid<Value>> grid_from_text(std::string_view text) {
  constexpr std::size_t most = max_stored_cells;
  Reader reader(text, Kind::grid);
  const std::size_t width = reader.size();
  const std::size_t height = reader.size();
  if (!reader.require(width <= most && height <= most && width * height <= most)) {
    return std::nullopt;
  }
  Grid<Value> grid(static_cast<int>(width), static_cast<int>(height));
  for (std::span<Value> cells = grid.cells(); !cells.empty();) {
    const std::size_t run = reader.repetitions();
    const Value value = reader.value();
    if (!reader.require(run == 1 || (run > 1 && run <= cells.size() && !value.is_text()))) break;
    std::ranges::fill(cells.first(run), value);
    cells = cells.subspan(run);
  }
  return reader.finish(std::move(grid));
}

}  // namespace rt
