/*
 * Lights join the shared roster when enabled and leave it when disabled; the app has one
 * atmosphere.
 */
#include "engine/render/light.h"

#include "engine/render/roster.h"

namespace engine {

void Light::OnEnable() { detail::Roster<Light>::Join(this); }

void Light::OnDisable() { detail::Roster<Light>::Leave(this); }

Atmosphere& Atmosphere::Current() { return AppLocal<Atmosphere>(); }

}  // namespace engine
