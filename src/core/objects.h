/*
 * Gives object types fixed numbers and declares the lookups from a number or name to an
 * `ObjectInfo`. Code names a type through `Obj`, fetches its record with `find_object`, and asks
 * about descent with `object_is_related`. The numbers carry no hierarchy: related names are often
 * far apart and gaps occur, so a range test cannot stand in for the ancestry test. Since the
 * numbers are stored, a new type needs one that no other type has.
 */
#pragma once

#include <span>
#include <string_view>

#include "runtime/ids.h"

namespace rt {
// Declared, not defined: enough for the pointers and the span below, but code that reads a record
// or steps through the table needs the full type.
struct ObjectInfo;
}

namespace mv {

/// Object numbers. They are stored in level grids and edit logs, so they never change.
namespace Obj {
// Number 0 is a real type, so a zero id cannot mean that there is no object.
inline constexpr rt::ObjectId controller{0};
inline constexpr rt::ObjectId player{1};
inline constexpr rt::ObjectId controller_basic{2};
inline constexpr rt::ObjectId overlay_controller{3};
inline constexpr rt::ObjectId back_controller{4};
// Skips 5. A gap here does not prove that a number is free; `find_object` tells, by returning null
// when no type has it.
inline constexpr rt::ObjectId entry_point_basic{6};
inline constexpr rt::ObjectId EP_right{7};
inline constexpr rt::ObjectId EP_left{8};
inline constexpr rt::ObjectId EP_up{9};
inline constexpr rt::ObjectId EP_down{10};
// Lava names are spread out: `lava_slime` is 90, `lava_spatter` 185, `lava_splash` 251 and
// `pyromancer_lava_floor` 263.
inline constexpr rt::ObjectId lava{16};
inline constexpr rt::ObjectId FD_juice{18};
inline constexpr rt::ObjectId shallow_water{19};
inline constexpr rt::ObjectId deep_water{20};
// A separate type from `shallow_water` and `deep_water`; an exact comparison with it does not
// match those two, whatever their ancestry.
inline constexpr rt::ObjectId water{21};
inline constexpr rt::ObjectId magic_core_basic{22};
inline constexpr rt::ObjectId magic_core{23};
// The chests from here to 30 are not the full set, as `poison_chest` is 244.
inline constexpr rt::ObjectId treasure_chest_basic{24};
inline constexpr rt::ObjectId treasure_chest{25};
inline constexpr rt::ObjectId havenstone_chest{26};
inline constexpr rt::ObjectId food_chest{27};
inline constexpr rt::ObjectId key_chest{28};
inline constexpr rt::ObjectId armour_chest{29};
inline constexpr rt::ObjectId weapons_chest{30};
inline constexpr rt::ObjectId pillar{36};
inline constexpr rt::ObjectId campfire{37};
// Distinct from `rock`, which is 247.
inline constexpr rt::ObjectId boulder{38};
inline constexpr rt::ObjectId spikey{40};
inline constexpr rt::ObjectId spikey_bounce{41};
inline constexpr rt::ObjectId hid_wall{42};
// Differs from `door`, the next number, so code that compares exact numbers has to test both to
// catch both.
inline constexpr rt::ObjectId locked_door{43};
inline constexpr rt::ObjectId door{44};
inline constexpr rt::ObjectId breakable_basic{45};
inline constexpr rt::ObjectId pit{46};
// One less than `anvil`; the two are separate types, as are `broken_barricade` and `barricade`
// below.
inline constexpr rt::ObjectId anvil_break{47};
inline constexpr rt::ObjectId anvil{48};
inline constexpr rt::ObjectId statue_v1{49};
inline constexpr rt::ObjectId broken_barricade{50};
inline constexpr rt::ObjectId barricade{51};
// `red_barrel` is 54, with `tombstone` between, so the barrels are not a run.
inline constexpr rt::ObjectId barrel{52};
inline constexpr rt::ObjectId tombstone{53};
inline constexpr rt::ObjectId red_barrel{54};
inline constexpr rt::ObjectId ascend{55};
// The spelling is part of the identifier and must be matched in code.
inline constexpr rt::ObjectId decend{56};
inline constexpr rt::ObjectId tree{57};
inline constexpr rt::ObjectId self_destruct{58};
inline constexpr rt::ObjectId entity{59};
inline constexpr rt::ObjectId shadow_copy{62};
inline constexpr rt::ObjectId guildmaster{65};
// Names ending in `_basic` are ordinary entries with numbers of their own, so they can be passed
// to `object_is_related` as the ancestor like any other id.
inline constexpr rt::ObjectId undead_basic{67};
inline constexpr rt::ObjectId wight{68};
inline constexpr rt::ObjectId skeleton{69};
inline constexpr rt::ObjectId revenant{70};
inline constexpr rt::ObjectId wraith{71};
inline constexpr rt::ObjectId lich{72};
inline constexpr rt::ObjectId ghast{73};
inline constexpr rt::ObjectId demonic_basic{74};
inline constexpr rt::ObjectId imp{75};
inline constexpr rt::ObjectId archdemon{76};
inline constexpr rt::ObjectId demon{77};
inline constexpr rt::ObjectId brute{78};
inline constexpr rt::ObjectId fiend{79};
inline constexpr rt::ObjectId gremlin{80};
inline constexpr rt::ObjectId humanoid_basic{81};
inline constexpr rt::ObjectId orc{82};
inline constexpr rt::ObjectId wanderer{83};
inline constexpr rt::ObjectId thief{84};
inline constexpr rt::ObjectId poacher{85};
inline constexpr rt::ObjectId bandit{86};
inline constexpr rt::ObjectId Tobbin{87};
inline constexpr rt::ObjectId Wexley{88};
inline constexpr rt::ObjectId trickster{89};
inline constexpr rt::ObjectId lava_slime{90};
inline constexpr rt::ObjectId Sock_The_Rock{91};
// Comes after the creature names above, not before them: position in the list says nothing about
// which type descends from which.
inline constexpr rt::ObjectId enemy_basic{92};
inline constexpr rt::ObjectId obstacle_basic{93};
inline constexpr rt::ObjectId item_basic{94};
inline constexpr rt::ObjectId dropped_item{95};
inline constexpr rt::ObjectId deadly_poison{96};
inline constexpr rt::ObjectId food_class{99};
inline constexpr rt::ObjectId hot_food_class{100};
inline constexpr rt::ObjectId cooked_food_class{101};
inline constexpr rt::ObjectId currency_basic{102};
// The coins are split: silver and bronze are neighbours here, while `gold_coin` is 248.
inline constexpr rt::ObjectId silver_coin{105};
inline constexpr rt::ObjectId bronze_coin{106};
inline constexpr rt::ObjectId boomerang_basic{107};
inline constexpr rt::ObjectId bow_basic{108};
inline constexpr rt::ObjectId melee_weapon_basic{109};
// Not `arrow_basic`, which is 230; `death_arrow_arrow` follows at 116 and `arrow_shake` is 231.
inline constexpr rt::ObjectId arrow{115};
inline constexpr rt::ObjectId death_arrow_arrow{116};
inline constexpr rt::ObjectId clashing_weapon_basic{118};
inline constexpr rt::ObjectId FD_eyeworm{124};
inline constexpr rt::ObjectId FD_eyeworm_dead{125};
inline constexpr rt::ObjectId FD_leaf{126};
// `True_Flora_Demora` is 129 and `Flora_Ghost` 260, so a test for this number alone misses both.
inline constexpr rt::ObjectId Flora_Demora{127};
inline constexpr rt::ObjectId TFD_tongue{128};
inline constexpr rt::ObjectId True_Flora_Demora{129};
// This and `magic_bolt`, 140, are different ids; mixing them up compiles without complaint because
// both constants have the same type.
inline constexpr rt::ObjectId magic_bolt_basic{133};
inline constexpr rt::ObjectId dissolve_bolt{134};
inline constexpr rt::ObjectId fire_bolt{135};
inline constexpr rt::ObjectId smoke_bolt{136};
inline constexpr rt::ObjectId shock_bolt{137};
inline constexpr rt::ObjectId arc_shock{138};
// Not to be confused with `fire_wall`, which is 240.
inline constexpr rt::ObjectId fire_wall_bolt{139};
inline constexpr rt::ObjectId magic_bolt{140};
inline constexpr rt::ObjectId possession_bolt{141};
inline constexpr rt::ObjectId confusion_bolt{142};
inline constexpr rt::ObjectId blink_bolt{143};
inline constexpr rt::ObjectId butterbomb{144};
inline constexpr rt::ObjectId destinypather{145};
inline constexpr rt::ObjectId trap{150};
inline constexpr rt::ObjectId grapple_bug{151};
inline constexpr rt::ObjectId bear_trap{152};
inline constexpr rt::ObjectId lantern_tentacle{154};
inline constexpr rt::ObjectId grass{157};
inline constexpr rt::ObjectId cave_grass{158};
inline constexpr rt::ObjectId Fallen_Hero{161};
inline constexpr rt::ObjectId rubble{163};
inline constexpr rt::ObjectId striker_basic{166};
inline constexpr rt::ObjectId popper{180};
inline constexpr rt::ObjectId lava_spatter{185};
inline constexpr rt::ObjectId embers{186};
// Controllers are scattered too: some sit at the top of the list, others at 190, 191, 203, 204,
// 206 and 262.
inline constexpr rt::ObjectId hidden_room_controller{190};
inline constexpr rt::ObjectId guild_room_controller{191};
inline constexpr rt::ObjectId Tutorial_Book{192};
inline constexpr rt::ObjectId flammable_class{193};
inline constexpr rt::ObjectId activate_basic{200};
inline constexpr rt::ObjectId solid_basic{201};
inline constexpr rt::ObjectId Event_Basic{202};
inline constexpr rt::ObjectId title_controller{203};
inline constexpr rt::ObjectId cyc_controller{204};
inline constexpr rt::ObjectId play_button{205};
inline constexpr rt::ObjectId CLEAN_controller{206};
inline constexpr rt::ObjectId death{207};
inline constexpr rt::ObjectId game_over{208};
inline constexpr rt::ObjectId debug_sprite{209};
inline constexpr rt::ObjectId debugging_point{210};
inline constexpr rt::ObjectId glow_basic{211};
inline constexpr rt::ObjectId glow_color_basic{212};
inline constexpr rt::ObjectId invisible_light{213};
inline constexpr rt::ObjectId nonactive_invisible_light{214};
inline constexpr rt::ObjectId candles{215};
inline constexpr rt::ObjectId flame{216};
inline constexpr rt::ObjectId soul_escape{217};
inline constexpr rt::ObjectId blood_splash{218};
inline constexpr rt::ObjectId psionic_draw_basic{219};
inline constexpr rt::ObjectId psionic_sphere{220};
inline constexpr rt::ObjectId psionic_test{221};
inline constexpr rt::ObjectId wandering_npc_basic{222};
inline constexpr rt::ObjectId staring_npc_basic{223};
inline constexpr rt::ObjectId high_knight{224};
inline constexpr rt::ObjectId king{225};
inline constexpr rt::ObjectId bounty_hunter{226};
inline constexpr rt::ObjectId blanket{227};
inline constexpr rt::ObjectId silhouette{228};
inline constexpr rt::ObjectId death_bow{229};
inline constexpr rt::ObjectId arrow_basic{230};
inline constexpr rt::ObjectId arrow_shake{231};
inline constexpr rt::ObjectId potion_projectile_basic{232};
inline constexpr rt::ObjectId poison_basic{233};
inline constexpr rt::ObjectId fall_bomb{234};
inline constexpr rt::ObjectId ground_bomb{235};
inline constexpr rt::ObjectId impailer{236};
inline constexpr rt::ObjectId whip_basic{237};
inline constexpr rt::ObjectId whip{238};
inline constexpr rt::ObjectId trap_weapon_basic{239};
inline constexpr rt::ObjectId fire_wall{240};
inline constexpr rt::ObjectId sight_blocker{241};
inline constexpr rt::ObjectId ladder{242};
inline constexpr rt::ObjectId portal{243};
inline constexpr rt::ObjectId poison_chest{244};
inline constexpr rt::ObjectId rug{245};
inline constexpr rt::ObjectId advent_table{246};
inline constexpr rt::ObjectId rock{247};
inline constexpr rt::ObjectId gold_coin{248};
inline constexpr rt::ObjectId acid{249};
// Neither `solid_basic`, 201, nor `wall`, 257: three ids with similar names that an exact
// comparison keeps apart.
inline constexpr rt::ObjectId solid_block{250};
inline constexpr rt::ObjectId lava_splash{251};
inline constexpr rt::ObjectId blood_weed{252};
inline constexpr rt::ObjectId fire_spread{253};
inline constexpr rt::ObjectId butterfly{254};
inline constexpr rt::ObjectId cave_shroom{255};
inline constexpr rt::ObjectId cave_moss{256};
inline constexpr rt::ObjectId wall{257};
inline constexpr rt::ObjectId TR_sphere{258};
inline constexpr rt::ObjectId magic_Barrier{259};
inline constexpr rt::ObjectId Flora_Ghost{260};
inline constexpr rt::ObjectId dead_flower{261};
inline constexpr rt::ObjectId pyromancer_controller{262};
inline constexpr rt::ObjectId pyromancer_lava_floor{263};
// The highest number in this list. Taking a later one for a new type keeps clear of every number
// above.
inline constexpr rt::ObjectId Pyromancer{264};
}  // namespace Obj

/// Every object type, by rising number.
std::span<const rt::ObjectInfo> object_table();
/// Null when no type has that number or name.
const rt::ObjectInfo* find_object(rt::ObjectId id);
// Looks up by text instead of number. The text may come from run-time data and match nothing, so
// check the result for null before reading from it.
const rt::ObjectInfo* find_object(std::string_view name);

/// Whether `object` is `ancestor` or inherits from it at any depth.
bool object_is_related(rt::ObjectId object, rt::ObjectId ancestor);

}  // namespace mv
