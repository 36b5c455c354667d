/*
 * Moves particles one step at a time and draws them. Bursts, trails and emitter streams all end in
 * `add`, which makes a particle's random draws; `update` then ages and moves it until its life
 * runs out. Colour, opacity, frame and wiggle are not stored but worked out from the age when
 * needed, so drawing changes no particle. All of it rests on `age` staying below `life`, which
 * `add` and `update` keep up between them.
 */
#include "runtime/particles/particles.h"

#include <optional>

#include "runtime/graphics/graphics.h"

namespace rt {
namespace {

/// Steps that a wiggle takes to swing there and back.
constexpr int wiggle_period = 16;

/// A triangle wave between -1 and 1.
double swing(const Particle& particle) {
  // With a phase of 0, ages 0, 4, 8 and 12 give 1, 0, -1 and 0, and age 16 starts again at 1.
  const int step = (particle.age + particle.wiggle_phase) % wiggle_period;
  return std::abs(4.0 * step / wiggle_period - 2) - 1;
}

/// Where a particle stands between two of its three stages.
struct Stage {
  std::size_t from;
  double share;
};

Stage stage_of(const Particle& particle) {
  // With a life of 100, age 25 gives 0.5, half way from the first stage to the second, and age 75
  // gives 1.5, half way from the second to the third. As age stays below life, the result stays
  // below 2.
  const double halves = 2.0 * particle.age / particle.life;
  return halves < 1 ? Stage{0, halves} : Stage{1, halves - 1};
}

ParticleColour birth_colours(const ParticleColour& colours, Random& random) {
  const Colour low = colours.stages.front();
  const Colour high = colours.stages.back();
  if (colours.mode == ParticleColour::Mode::fade) return colours;
  // A single colour fills all three stages, so what is drawn here stays the same for life.
  if (colours.mode == ParticleColour::Mode::mixed) return mix(low, high, random.real());
  // The draws are separate statements because C++ does not fix the order in which a call's
  // arguments are evaluated; inside the call to `rgb`, one seed could give different colours.
  const int red = random.whole(low.red(), high.red());
  const int green = random.whole(low.green(), high.green());
  const int blue = random.whole(low.blue(), high.blue());
  return rgb(red, green, blue);
}

/// A negative count is a chance of one in so many.
int how_many(int count, Random& random) {
  if (count >= 0) return count;
  // A count of -4 draws from 0 to 3 and gives a particle only on 0; a count of -1 gives one every
  // time.
  return random.whole(-count - 1) == 0 ? 1 : 0;
}

void advance(Particle& particle) {
  const ParticleType& type = *particle.type;
  // Held at 0, so a negative change brings a particle to rest and does not send it backwards.
  particle.speed = std::max(0.0, particle.speed + type.speed.change);
  particle.direction += type.direction.change;
  particle.orientation += type.orientation.change;
  particle.size = std::max(0.0, particle.size + type.size.change);
  // Gravity is added as a vector and the sum is stored as the new speed and direction, so it
  // builds up from step to step. A speed of 3 and a gravity of 4 at right angles to it make a
  // speed of 5.
  if (type.gravity.amount != 0) {
    const Vec2 velocity = along(particle.direction, particle.speed) +
                          along(type.gravity.direction, type.gravity.amount);
    particle.speed = length(velocity);
    particle.direction = direction_to({}, velocity);
  }
  // The wiggle sways this step's move only. Written back to the particle, it would add up.
  const double wiggle = swing(particle);
  particle.position += along(particle.direction + type.direction.wiggle * wiggle,
                             particle.speed + type.speed.wiggle * wiggle);
}

double frame_of(const Particle& particle) {
  if (!particle.sprite.stretch) {
    return particle.first_frame + (particle.sprite.animate ? particle.age : 0);
  }
  // Here `animate` has no say. With 8 frames and a life of 40, age 10 adds 2 frames and the last
  // age, 39, adds 7.8.
  const double frames = sprites().frame_count(particle.sprite.id);
  return particle.first_frame + frames * particle.age / particle.life;
}

void draw_particle(Graphics& graphics, const Particle& particle, Vec2 offset) {
  const ParticleType& type = *particle.type;
  const Vec2 at = particle.position + offset;
  const double wiggle = swing(particle);
  const Vec2 scale = type.scale * std::max(0.0, particle.size + type.size.wiggle * wiggle);
  if (particle.sprite.id == SpriteId::none) {
    graphics.fill_rect(Rect::around(at, scale / 2), particle.colour(), particle.alpha());
    return;
  }
  const double heading = type.orient_to_direction ? particle.direction : 0;
  graphics.draw_sprite(particle.sprite.id, at,
                       {.frame = frame_of(particle),
                        .scale = scale,
                        .angle = heading + particle.orientation + type.orientation.wiggle * wiggle,
                        .colour = particle.colour(),
                        .alpha = particle.alpha()});
}

}  // namespace

Colour Particle::colour() const {
  const auto [from, share] = stage_of(*this);
  return mix(colours.stages[from], colours.stages[from + 1], share);
}

double Particle::alpha() const {
  const auto [from, share] = stage_of(*this);
  return lerp(alphas.stages[from], alphas.stages[from + 1], share);
}

Emitter& ParticleSystem::emitter(int number) {
  // Emitters skipped over are made too, without a stream type, so `update` passes them by. Growing
  // a deque at its end leaves references to earlier emitters valid. A negative number makes `at`
  // throw.
  if (number >= std::ssize(emitters_)) emitters_.resize(number + 1);
  return emitters_.at(number);
}

void ParticleSystem::burst(const EmitterRegion& region, const ParticleType& type, int count) {
  for (int left = how_many(count, *random_); left > 0; --left) {
    add(type, region.random_point(*random_));
  }
}

void ParticleSystem::add(const ParticleType& type, Vec2 at) {
  const auto pick = [this](const auto& range) { return random_->real(range.min, range.max); };
  Particle particle{.type = &type, .position = at, .sprite = type.sprite, .alphas = type.alpha};
  // The order of these draws decides what a seed produces: moving, adding or dropping one changes
  // the particles that follow.
  particle.speed = pick(type.speed);
  particle.direction = pick(type.direction);
  particle.size = pick(type.size);
  particle.orientation = pick(type.orientation);
  // At least one step, since `stage_of` and `frame_of` divide by it.
  particle.life = std::max(1, nearest_int(pick(type.life)));
  particle.wiggle_phase = random_->whole(wiggle_period - 1);
  particle.colours = birth_colours(type.colour, *random_);
  if (type.sprite.random_frame) {
    particle.first_frame = floor_int(random_->real(sprites().frame_count(type.sprite.id)));
  }
  particles_.push_back(particle);
}

// Expired particles go before the others age, so a life of 3 is seen at ages 0, 1 and 2 and is
// gone at the third step. Emitters stream last, so their new particles also wait a step before
// they move.
void ParticleSystem::update() {
  std::erase_if(particles_,
                [](const Particle& particle) { return particle.age + 1 >= particle.life; });
  // By index: a trail adds to the list, and its particles first move in the next step.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t index = 0, count = particles_.size(); index < count; ++index) {
    Particle& particle = particles_[index];
    ++particle.age;
    advance(particle);
    const ParticleTrail& trail = particle.type->trail;
    // This must stay the last use of `particle`: adding to the list may move its storage and leave
    // the reference dangling. The position is passed by value for the same reason.
    if (trail.type) burst(particle.position, *trail.type, trail.count);
  }
  for (const Emitter& emitter : emitters_) {
    if (emitter.stream_type) burst(emitter.region, *emitter.stream_type, emitter.stream_count);
  }
}

void ParticleSystem::draw() const {
  Graphics& graphics = gfx();
  if (!graphics.draws()) return;
  // Holds additive blending across a run of additive particles, so the blend changes only where
  // the kind does. Sorting by kind would save more changes but break the drawing order.
  std::optional<DrawGuard> glow;
  for (const Particle& particle : particles_) {
    if (!particle.type->additive) {
      glow.reset();
    } else if (!glow) {
      glow.emplace(graphics.use(Blend::add));
    }
    draw_particle(graphics, particle, offset);
  }
}

void ParticleSystem::clear() {
  particles_.clear();
  emitters_.clear();
}

}  // namespace rt
