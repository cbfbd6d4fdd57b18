/*
 * Emits, ages and draws short-lived particles around the centre of the node's content. Entering
 * the scene schedules the per-frame update, which moves the particles, drops the expired ones and
 * then turns elapsed time into new ones through a fractional debt. Drawing reads the same list and
 * derives size and opacity from each particle's age, so nothing but age, position and velocity is
 * stored per particle.
 */
#include "stage/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/drawing/TextureCache.h"
#include "stage/internal/Renderer.h"

namespace stage {

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& textureFile, int count,
                                              float lifetime, float spread) {
    RefPtr<ParticleSystem> system(new ParticleSystem(count, lifetime, spread));
    if (!textureFile.empty()) system->setTexture(TextureCache::shared().addImage(textureFile));
    return system;
}

ParticleSystem::ParticleSystem(int count, float lifetime, float spread)
    : totalParticles(std::max(1, count)), life(lifetime > 0 ? lifetime : 0.01f), spread(spread) {
    setAnchorPoint({0.5f, 0.5f});
}

void ParticleSystem::setTotalParticles(int count) {
    totalParticles = std::max(1, count);
    // Particles are appended in order of birth, so shrinking the list drops the youngest.
    if (static_cast<int>(particles.size()) > totalParticles) particles.resize(totalParticles);
}

void ParticleSystem::resetSystem() {
    particles.clear();
    emitDebt = 0;
    emitting = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// A small linear congruential generator: the same sparkle every run.
float ParticleSystem::random01() {
    seed = seed * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit() {
    const float angle = random01() * 2 * std::numbers::pi_v<float>;
    const float speed = spread * (0.5f + random01() / 2);
    const Size size = getContentSize();
    particles.push_back(
        {{size.width / 2, size.height / 2}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
}

void ParticleSystem::update(float dt) {
    for (auto& p : particles) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
    }
    // Expiry comes before emission so that the freed places can be refilled in the same frame.
    std::erase_if(particles, [this](const Particle& p) { return p.age >= life; });
    if (!emitting) return;
    // With 50 particles living 2 seconds, a frame of 0.1 seconds adds 2.5: two are emitted and 0.5
    // carries over.
    emitDebt += dt * totalParticles / life;
    while (emitDebt >= 1 && static_cast<int>(particles.size()) < totalParticles) {
        emit();
        emitDebt -= 1;
    }
    // While the list is full the debt would pile up and later come out as a burst.
    emitDebt = std::min(emitDebt, 1.0);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) {
    if (particles.empty()) return;
    std::vector<TexturedVertex> vertices;
    vertices.reserve(particles.size() * 6);
    for (const auto& p : particles) {
        const float left = 1 - p.age / life;  // shrink and fade with age
        // With a start size of 8 the half side runs from 4 at birth to 1.6 at the end.
        const float half = startSize * (0.4f + 0.6f * left) / 2;
        const Color4B color{
            state.color.r, state.color.g, state.color.b,
            static_cast<std::uint8_t>(state.opacity * std::clamp(left, 0.0f, 1.0f))};
        const TexturedVertex bl{
            toPixels.apply({p.position.x - half, p.position.y - half}), {0, 1}, color};
        const TexturedVertex br{
            toPixels.apply({p.position.x + half, p.position.y - half}), {1, 1}, color};
        const TexturedVertex tl{
            toPixels.apply({p.position.x - half, p.position.y + half}), {0, 0}, color};
        const TexturedVertex tr{
            toPixels.apply({p.position.x + half, p.position.y + half}), {1, 0}, color};
        vertices.insert(vertices.end(), {bl, br, tl, tl, br, tr});
    }
    renderer.drawTriangles(texture.get(), vertices);
}

}  // namespace stage
