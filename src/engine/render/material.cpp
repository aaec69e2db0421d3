/*
 * Sets values of materials and property blocks by name, checking the name before the matching
 * field is written. An unknown name leaves the object as it was.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// Returns `known`, so that a setter can log and decide in one condition.
bool Accept(bool known, std::string_view kind, std::string_view name) {
  if (!known) Log::Error("A material has no {} named '{}'.", kind, name);
  return known;
}

}  // namespace

// Both names write the same field, so the later call wins.
void Material::SetColor(std::string_view name, Color value) {
  if (Accept(name == "_Color" || name == "_Tint", "colour", name)) color = value;
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
  if (Accept(name == "_MainTex", "texture", name)) texture = std::move(value);
}

void Material::SetFloat(std::string_view name, float value) {
  if (Accept(name == "_Rotation", "number", name)) rotation = value;
}

// Unlike a material, a block does not take "_Tint".
void PropertyBlock::SetColor(std::string_view name, Color value) {
  if (Accept(name == "_Color", "colour", name)) color = value;
}

void PropertyBlock::SetTexture(std::string_view name, TexturePtr value) {
  if (Accept(name == "_MainTex", "texture", name)) texture = std::move(value);
}

}  // namespace engine
