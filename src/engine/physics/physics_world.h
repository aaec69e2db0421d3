#pragma once

#include <vector>

#include "engine/core/app_local.h"
#include "engine/physics/contact_book.h"
#include "engine/physics/fixture_grid.h"

namespace engine::detail {

/// Keeps the scene and the simulation in step. Changes only mark a record as stale; the work is
/// done once, before the next step or query. Triggers never enter the simulation: only colliders
/// that have moved look for them, so a trigger that stands still costs nothing.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get() { return AppLocal<PhysicsWorld>(); }

  void Enable(Fixture& fixture);
  void Disable(Fixture& fixture);
  void Moved(Fixture& fixture);
  void Redefined(Fixture& fixture);

  void Enable(Body& body);
  void Disable(Body& body);
  void Moved(Body& body);
  void Redefined(Body& body);
  void SetKinematic(Body& body, bool kinematic);

  void Enable(Link& link);
  void Disable(Link& link);

  void SetLayersMeet(int first, int second, bool meet);
  /// The colliders on `layers` whose bounds meet `area`. Valid until the next call.
  const std::vector<Fixture*>& Near(const Bounds& area, LayerMask layers);
  void SyncTransforms();

  void Step(float seconds);
  void BeginInterpolation(float share);
  void EndInterpolation();

 private:
  struct Displaced {
    Ref<Body> body;
    Pose localPose;
  };

  void MarkStale(Fixture& fixture);
  void MarkStale(Body& body);
  void Refresh();
  void Refresh(Fixture& fixture);
  void Adopt(Fixture& fixture, Body* body);
  void Rebuild(Body& body);
  void Connect(Link& link);

  void MoveNodes();
  void FindTriggerTouches(Fixture& fixture);

  LayerMatrix _layers;
  Simulation _simulation{_layers};
  FixtureGrid _grid;
  ContactBook _contacts;
  uint64_t _nextSerial = 0;

  std::vector<Ref<Fixture>> _staleFixtures;
  std::vector<Ref<Fixture>> _restless;
  std::vector<Ref<Body>> _staleBodies;
  std::vector<Body*> _dynamicBodies;
  std::vector<Ref<Body>> _movers;  ///< Awake in the last step; ancestors come first.
  std::vector<Displaced> _displaced;
  bool _ignoringMoves = false;
};

}  // namespace engine::detail
