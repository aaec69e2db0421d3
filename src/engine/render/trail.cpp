#include "engine/render/trail.h"

#include "engine/render/roster.h"
#include "engine/scene/node.h"

namespace engine {

std::vector<Trail::Point> Trail::Points() const {
  std::vector<Point> points{{node->Position(), 0}};
  // A body is drawn up to a step behind the place where it was last marked.
  auto mark = _marks.rbegin();
  while (_marks.rend() - mark > 1 &&
         glm::dot(mark->position - points[0].position, mark->position - mark[1].position) > 0) {
    ++mark;
  }
  for (; mark != _marks.rend() && lifetime > 0; ++mark) {
    const Point last = points.back();
    const float age = float(Time::Now() - mark->time) / lifetime;
    const float gap = glm::distance(last.position, mark->position);
    if (gap > maxJump) break;
    if (age >= 1) {
      // The end slides toward the next mark, rather than jumping from one to the next.
      points.push_back({Lerp(last.position, mark->position, InverseLerp(last.age, age, 1)), 1});
      break;
    }
    if (gap > 0.001f) points.push_back({mark->position, age});
  }
  return points;
}

void Trail::OnEnable() { detail::Roster<Trail>::Join(this); }

void Trail::OnDisable() {
  detail::Roster<Trail>::Leave(this);
  Clear();
}

void Trail::LateUpdate() {
  const Mark here{node->Position(), Time::Now()};
  const float gap = _marks.empty() ? 0 : glm::distance(here.position, _marks.back().position);
  if (gap > maxJump) Clear();
  if (_marks.empty() || gap >= minSpacing) _marks.push_back(here);
  while (_marks.size() > 1 && here.time - _marks[1].time >= lifetime) _marks.erase(_marks.begin());
}

}  // namespace engine
