/*
 * Takes over the vertex and index lists, checks them once and works out the box around the
 * vertices.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
  const auto isMissing = [this](uint32_t index) { return index >= _vertices.size(); };
  // An empty mesh passes this check and keeps the default bounds.
  if (_indices.size() % 3 != 0 || std::ranges::any_of(_indices, isMissing)) {
    throw std::invalid_argument("a mesh needs three of its own vertices for each triangle");
  }
  _vertices.shrink_to_fit();
  _indices.shrink_to_fit();

  // Starting at a real vertex keeps the default box's corners out of the result.
  if (!_vertices.empty()) _bounds = {_vertices[0].position, _vertices[0].position};
  for (const Vertex& vertex : _vertices) {
    _bounds.min = glm::min(_bounds.min, vertex.position);
    _bounds.max = glm::max(_bounds.max, vertex.position);
  }
}

}  // namespace engine
