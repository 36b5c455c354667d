/*
 * Maps a numbered effect to a rumble through a table of ranges.
 */
#include "runtime/host/haptics.h"

namespace rt {
namespace {

/// A run of effects that feel alike.
struct Family {
  // The highest effect number in the family, itself included; the family starts just after the one
  // before.
  int last;
  Rumble rumble;
};

// Must stay in rising order of `last`, as the first match wins: effect 24 passes 5 and 23 and
// stops at 35.
constexpr Family families[] = {
    {.last = 5, .rumble = {.heavy = 0.0, .light = 0.4, .milliseconds = 35}},     // clicks
    {.last = 23, .rumble = {.heavy = 0.3, .light = 0.3, .milliseconds = 60}},    // bumps
    {.last = 35, .rumble = {.heavy = 0.1, .light = 0.5, .milliseconds = 80}},    // ticks, buzzes
    {.last = 71, .rumble = {.heavy = 0.5, .light = 0.4, .milliseconds = 160}},   // pulses
    {.last = 83, .rumble = {.heavy = 1.0, .light = 0.7, .milliseconds = 350}},   // explosions
    {.last = 105, .rumble = {.heavy = 0.6, .light = 0.6, .milliseconds = 90}},   // impacts
    {.last = 123, .rumble = {.heavy = 0.3, .light = 0.2, .milliseconds = 250}},  // textures
};

}  // namespace

Rumble rumble_for(int effect) {
  // Without this, a negative number would match the first family.
  if (effect < 0) return {};
  for (const Family& family : families) {
    if (effect <= family.last) return family.rumble;
  }
  return {};
}

}  // namespace rt
