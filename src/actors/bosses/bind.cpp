/*
 * Hands the object classes of both boss encounters, the plant's and the pyromancer's, to the given
 * type table; a new boss object class belongs in one of these lists.
 */
#include "actors/bosses/bind.h"

#include "actors/bosses/eyeworm.h"
#include "actors/bosses/flower.h"
#include "actors/bosses/juice.h"
#include "actors/bosses/pyromancer.h"
#include "actors/bosses/true_form.h"
#include "runtime/world/object_types.h"

namespace mv {

void bind_bosses(rt::ObjectTypes& types) {
  types.bind<Flora_Demora, FD_leaf, dead_flower, FD_juice, FD_eyeworm, FD_eyeworm_dead>();
  types.bind<True_Flora_Demora, TFD_tongue, Flora_Ghost>();
  types.bind<pyromancer_controller, pyromancer_lava_floor, Pyromancer>();
}

}  // namespace mv
