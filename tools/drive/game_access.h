#pragma once

#include "platform/engine.h"

// All that the driver knows of the game's own classes and of the interface layer.
namespace rozized::drive {

/// The intro is over and the game's services are up.
bool HasStartedUp();
/// Changes scene as the game does.
void BeginSceneChange(const std::string& name);
/// No scene change is under way, and nothing covers the screen.
bool CanBePlayed();

/// Within the location's limits; nothing in a scene that does not scroll.
void ScrollCameraTo(float x);
bool MovesWithCamera(const engine::Entity& entity);
/// Positions below an overlay canvas are pixels.
bool IsOnOverlay(const engine::Entity& entity);
/// Null for an object that is not part of an interface.
std::optional<engine::Rect> InterfaceExtent(const engine::Entity& entity);

/// Makes an object of a template; an item is dropped there as a spawner would drop it.
engine::Entity& SpawnAt(const engine::Template<>& source, engine::Vec2 position);

bool IsAvatar(const engine::Entity& entity, const std::string& avatarID);

}  // namespace rozized::drive
