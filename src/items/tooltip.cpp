/*
 * Composes an item's tooltip from its name, a sentence on its bonuses or damage, an enchantment
 * line and its own text, then wraps the whole. The definition's record supplies the base numbers
 * and the item's record the present ones; list_stat words and scales them, and stat_clause sets
 * them side by side. The `known` flag passes through these steps and decides what is hidden.
 * Pieces are coloured before the wrapping, which therefore has to step over tags, and `#` is the
 * line break throughout.
 */
#include "items/tooltip.h"

#include <fmt/core.h>

#include <cctype>
#include <vector>

#include "core/colours.h"
#include "core/text/markup.h"
#include "core/text/strings.h"

namespace mv {
namespace {

/// How a bonus is put into words: "<verb><tail><number>".
struct StatPhrase {
  Stat stat;
  std::string_view gain{};
  std::string_view loss{};
  std::string_view tail{};
  double scale = 0;  ///< if set, the number is this many times the bonus, rounded down
};

constexpr StatPhrase stat_phrases[] = {
    {Stat::speed, "boost", "slow", " your speed by ", 100},
    {Stat::armour, "improve", "improve", " defense by ", 10},
    {Stat::luck, "better", "worsen", " your luck by "},
    {Stat::intelligence, "increase", "decrease", " exp. gain by "},
    {Stat::melee_damage, "increase", "decrease", " damage by "},
    {Stat::melee_speed, "lower", "raise", " melee cooldown by "},
    {Stat::magic_power, "increase", "decrease", " magic power by "},
    {Stat::mana_regen, "increase", "decrease", " mana regen. by "},
    {Stat::magic_speed, "lower", "raise", " spell cooldown by "},
    {Stat::ranged_accuracy, "increase", "decrease", " ranged damage by "},
    {Stat::ranged_speed, "lower", "raise", " ranged cooldowns by "},
    {Stat::knowledge, "raise", "lower", " your knowledge by "},
    {Stat::sanity_resist, "slow", "speeden", " sanity depletion by "},
    {Stat::metabolism, "increase", "decrease", " metabolism by "},
};

constexpr int lowest_worded_level = -5;
// The first word belongs to level -5, so 0 lands on "standard" at index 5, and 6 or more on the
// last. A word added in front needs a lower lowest_worded_level.
constexpr std::string_view upgrade_words[] = {
    "useless", "broken",    "damaged",       "degraded", "substandard", "standard",
    "fine",    "very fine", "extraordinary", "perfect",  "masterpiece", "beyond legendary"};
constexpr double colour_share_per_level = 0.2;

constexpr std::size_t most_stats_spelt_out = 5;
constexpr std::string_view blank_line = "##";

std::string body(std::string_view text) { return colorize_text(colors[Hue::body_text], text); }
std::string verdict(bool good, std::string_view text) {
  return colorize_text(good ? Col::green : colors[Hue::curse], text);
}
std::string base_number(double number) {
  return colorize_text(colors[Hue::gold], number_text(number));
}
std::string unknown_number() { return colorize_text(Col::purple, "?") + body(":"); }

/// A bonus as the player reads it.
struct ListedStat {
  StatPhrase phrase;
  double base;
  double shown;
};

ListedStat list_stat(Stat stat, double base, double shown) {
  const auto* found = std::ranges::find(stat_phrases, stat, &StatPhrase::stat);
  const StatPhrase phrase = found != std::end(stat_phrases) ? *found : StatPhrase{stat};
  // A speed bonus of 0.29 times 100 comes to 28.999... and reads as 29 thanks to the slack.
  // Rounding goes down for losses too: -0.05 armour becomes -0.5 and reads as -1.
  const auto scaled = [&phrase](double bonus) {
    constexpr double rounding_slack = 1e-9;  // so that 5.999... reads as 6
    return phrase.scale == 0 ? bonus : std::floor(bonus * phrase.scale + rounding_slack);
  };
  return {phrase, scaled(base), scaled(shown)};
}

std::vector<ListedStat> listed_stats(const item_record& base, const item_record& item) {
  std::vector<ListedStat> stats;
  // The definition decides what is listed, so a bonus that only the item has doesn't show.
  for (const auto& [stat, usual] : base.bonuses) {
    const auto own = item.bonuses.find(stat);
    if (own == item.bonuses.end() || (usual == 0 && own->second == 0)) continue;
    // An unknown item passes its base bonus off as its own, so that not even the choice between
    // gain and loss gives the real one away.
    stats.push_back(list_stat(stat, usual, item.known ? own->second : usual));
  }
  return stats;
}

std::string stat_clause(const ListedStat& stat, bool known, std::string_view verb_ending) {
  const bool gains = stat.shown >= 0;
  const std::string_view verb = gains ? stat.phrase.gain : stat.phrase.loss;
  std::string text =
      verdict(gains, fmt::format("{}{}", verb, verb_ending)) + body(stat.phrase.tail);
  // Known armour of 7 with a base of 6 reads "improves defense by 7:6", unknown "improves defense
  // by ?:6", and unchanged "improves defense by 6". The numbers are compared after scaling, so a
  // difference lost in the rounding isn't shown.
  if (!known) {
    text += unknown_number();
  } else if (stat.shown != stat.base) {
    text += verdict(stat.shown > stat.base, number_text(stat.shown)) + body(":");
  }
  return text + base_number(stat.base);
}

/// What follows a clause of "a and b." or "a, b, and c."
std::string_view clause_end(std::size_t index, std::size_t count) {
  if (index + 1 == count) return ".";
  if (count == 2) return " and ";
  return index + 2 == count ? ", and " : ", ";
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    // tolower is undefined for a negative char, hence the cast to unsigned first.
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return lower;
}

/// "This fine helmet ", or "These unidentified shoes likely ".
std::string subject(const item_record& item, std::string_view noun, bool plural) {
  const auto [word, colour] =
      item.known ? stat_describe_upgrade(item.upgrades) : UpgradeWord{"unidentified", Col::purple};
  return body(plural ? "These " : "This ") + colorize_text(colour, word) +
         body(fmt::format(" {} {}", noun, item.known ? "" : "likely "));
}

std::string stat_sentence(const item_record& base, const item_record& item) {
  const std::vector<ListedStat> stats = listed_stats(base, item);
  const bool melee = base.type == ItemType::melee_weapon;
  // A melee weapon goes on without bonuses, as its sentence tells its damage.
  if (stats.empty() && !melee) return "";

  const std::string noun = lower_case(type_name(base.type));
  const bool plural = noun.ends_with('s');
  std::string text = subject(item, noun, plural);
  // Comes before the melee case, so a weapon with six bonuses "does a lot." and its damage goes
  // unsaid. With five or fewer it tells its damage alone, and its bonuses aren't listed.
  if (stats.size() > most_stats_spelt_out) {
    text += body(plural ? "do a lot." : "does a lot.");
  } else if (melee) {
    text += body("deals ") + (item.known ? "" : unknown_number());
    text += base_number(base.damage) + body(" damage.");
  } else {
    for (std::size_t i = 0; i < stats.size(); ++i) {
      text += stat_clause(stats[i], item.known, plural ? "" : "s");
      text += body(clause_end(i, stats.size()));
    }
  }
  return text.append(blank_line);
}

std::string enchantment_line(const item_record& item) {
  if (!item.known || item.enchantment == Enchantment::none) return "";
  const std::string end = fmt::format("{}.{}", item.enchantment, blank_line);
  return is_curse(item.enchantment) ? verdict(false, "~Seized by The " + end)
                                    : colorize_text(Col::cyan, "~Enchanted with " + end);
}

}  // namespace

std::string stat_description(ItemKey key, const TextFit& fit, const ItemMap& items) {
  std::string text = get_item_name(key, items);
  if (items.contains(key)) {
    const item_record& item = get_item_info(key, items);
    // Only a scroll has a separate text while unknown; other unknown items already show their real
    // tooltip.
    const bool disguised = key.is_scroll() && !item.known;
    text += blank_line;
    text += stat_sentence(get_item_info(key.definition(), items), item);
    text += enchantment_line(item);
    text += colorize_text(Col::white, disguised ? item.unknown_tooltip : item.tooltip);
  }
  return format_tooltip_colorized(text, fit);
}

UpgradeWord stat_describe_upgrade(int level) {
  constexpr int last_word = static_cast<int>(std::size(upgrade_words)) - 1;
  const double share = colour_share_per_level * std::abs(level);
  return {.word = upgrade_words[std::clamp(level - lowest_worded_level, 0, last_word)],
          .colour = level > 0 ? rt::mix(Col::green, Col::blue, share)
                              : rt::mix(Col::yellow, Col::red, share)};
}

std::string format_tooltip_colorized(std::string_view text, const TextFit& fit) {
  std::string wrapped;
  std::string line;  // what shows of it
  while (!text.empty()) {
    if (const std::size_t tag = tag_length(text); tag > 0) {
      wrapped += text.substr(0, tag);
      text.remove_prefix(tag);
      continue;
    }
    char letter = text.front();
    text.remove_prefix(1);
    // The space counts towards the width. With a limit of 10 and letters one wide, "iron sword of"
    // measures 11 at its second space and becomes "iron sword#of". A line may run over the limit,
    // since words aren't split.
    line += letter;
    if (letter == ' ' && fit.width_of(line) >= fit.limit) letter = '#';
    // Handles breaks already in the text too, so the measuring starts afresh after a blank line.
    if (letter == '#') line.clear();
    wrapped += letter;
  }
  return wrapped;
}

std::string string_format_tooltip(std::string_view text, const TextFit& fit) {
  return format_tooltip_colorized(text, fit);
}

std::string_view stat_verb(Stat stat, double value) {
  // A value of 0 takes the wording for gains, and armour has one verb whatever the sign.
  switch (stat) {
    case Stat::melee_damage: return value < 0 ? "heals" : "deals";
    case Stat::sanity_resist: return value < 0 ? "depletes sanity by" : "slows sanity depletion by";
    case Stat::metabolism: return value < 0 ? "lowers satiety by" : "boosts satiety by";
    case Stat::armour: return "blocks";
    default: return "";
  }
}

}  // namespace mv
