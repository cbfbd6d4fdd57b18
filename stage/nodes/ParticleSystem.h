// A small particle system for sparkles: particles appear at the node's origin
// at a steady rate, fly out in random directions within `spread` points per
// second, shrink and fade over their lifetime, and are drawn as textured
// quads in one list of triangles. Its randomness is its own and seeded, so a
// run repeats exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/drawing/Texture.h"
#include "stage/nodes/Node.h"

namespace stage {

class ParticleSystem : public Node {
public:
    // Up to `count` particles living `lifetime` seconds. The texture is a
    // picture file (through the texture cache); an unreadable or empty name
    // draws plain squares. Starts emitting at once.
    static RefPtr<ParticleSystem> create(const std::string& textureFile, int count, float lifetime,
                                         float spread);

    void setTexture(Texture2D* texture) { this->texture = texture; }
    Texture2D* getTexture() const { return texture.get(); }
    void setTotalParticles(int count);
    int getTotalParticles() const { return totalParticles; }
    void setLife(float seconds) { life = seconds > 0 ? seconds : 0.01f; }
    float getLife() const { return life; }
    void setSpread(float pointsPerSecond) { spread = pointsPerSecond; }
    float getSpread() const { return spread; }
    // Size of a new particle in points.
    void setStartSize(float points) { startSize = points; }

    // Starts anew (no particles) and emits.
    void resetSystem();
    // Stops emitting; living particles fade out.
    void stopSystem() { emitting = false; }
    bool isActive() const { return emitting; }
    int getParticleCount() const { return static_cast<int>(particles.size()); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) override;

protected:
    ParticleSystem(int count, float lifetime, float spread);

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };
    float random01();
    void emit();

    RefPtr<Texture2D> texture;
    int totalParticles;
    float life;
    float spread;
    float startSize = 8;
    bool emitting = true;
    double emitDebt = 0;
    std::uint32_t seed = 12345;
    std::vector<Particle> particles;
};

}  // namespace stage
