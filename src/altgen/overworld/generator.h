#pragma once

#include "altgen/overworld/world.h"
#include "runtime/random.h"

namespace mv {

/// Runs the passes below in their order. Equal seeds give equal worlds.
Overworld make_overworld(std::int64_t seed);

/// Smooth values from 0 to 1, clustered round a half.
Grid<double> Perlin_Noise(int width, int height, rt::Random& random);

/// Covers the world with forest and plains. `lushness` shades the plains from dry to green.
void Generate_Trees(Overworld& world, const Grid<double>& lushness, rt::Random& random);
/// Water gathers where wandering strokes lie thick.
void Lakes_Streams(Overworld& world, rt::Random& random);
/// Raises ranges that keep clear of the water.
void Mountain_Ranges(Overworld& world, rt::Random& random);
/// Founds towns on open plains, well apart.
void Towns(Overworld& world, rt::Random& random);
/// Joins each town to a near one, where the plains allow.
void Roads(Overworld& world, rt::Random& random);
/// Pales the water along the shore.
void outline_generate(Overworld& world, rt::Random& random);
/// Gives the guild one of the towns that lie on a road, if there is any.
void Set_Guild_Location(Overworld& world, rt::Random& random);

}  // namespace mv
