// Builders of the flying templates: launcher shell, rocket, tracer and the two thrown objects.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Kilograms: with the stage's thrust of 200 N a shell speeds up at 100 m/s^2 and drops about a
// tenth of a unit per unit flown (the launcher's visible arc); the rocket is twice as quick and flatter.
inline constexpr float kLauncherShellMass = 2;
inline constexpr float kRocketMass = 1;

engine::GameObject* BuildLauncherShell(engine::Transform* parent);
engine::GameObject* BuildRocket(engine::Transform* parent);
engine::GameObject* BuildShotLaser(engine::Transform* parent);
engine::GameObject* BuildZombieThrow(engine::Transform* parent);
engine::GameObject* BuildBossThrow(engine::Transform* parent);

}  // namespace content
