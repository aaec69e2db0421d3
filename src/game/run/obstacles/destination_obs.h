#pragma once

#include <vector>

#include "game/run/obstacles/obstacle_base.h"

/// One group of the goal wall: a combined mesh while it stands, loose pieces once it is broken.
class DestinationPiece : public engine::Component {
 public:
  struct PieceBody {
    engine::Ref<engine::RigidBody> rigidbody;
    engine::Ref<engine::Collider> collider;
  };

  engine::Ref<engine::Node> meshCombine;
  engine::Ref<engine::Node> brokenPieceRoot;
  engine::Ref<engine::Node> breakCenter;  ///< Decides its place in the order of the break.
  std::vector<PieceBody> pieces;
  float forceSpeed = 2;  ///< The impulse of each piece.
  float randomForceOffset = 0.2f;
  float minMass = 0.02f;
  float maxMass = 0.2f;
  float massScale = 0.25f;

  /// Without a tire the pieces keep their mass and just fall.
  void Break(engine::Ref<WheelMoverController> tire);
  void SetBrokenState(bool broken);
  engine::Vec3 GetBreakPivotWorld() const;

  /// Lists every body below `brokenPieceRoot` as a piece.
  void GetComponentsAuto();
  void CreateOrAssignCenterFromBounds();

 private:
  void Start() override;
  engine::Vec3 MeanPiecePosition() const;

  bool _broken = false;
};

/// The goal wall. It breaks from the point of impact outwards, a few groups a frame when it is
/// large, so that no frame has to wake all its bodies.
class DestinationObs : public ObstacleBase {
 public:
  std::vector<engine::Ref<DestinationPiece>> destinationPieces;
  int groupsPerFrame = 4;
  bool breakInstantIfFewGroups = true;
  int instantBreakThreshold = 8;  ///< The most groups that break in one go.
  engine::Ref<engine::Node> objWall;

  void OnBraeak(engine::Ref<WheelMoverController> tire) override;

  /// Lists every group below the wall.
  void GetComponentsAuto();
  void GetAllPieceBodiesAuto();
  void CreateOrAssignAllCenters();

 private:
  using Groups = std::vector<engine::Ref<DestinationPiece>>;

  Groups GroupsNearestFirst(engine::Vec3 point) const;
  engine::Routine BreakInBatches(Groups order);

  bool _isBroken = false;
  engine::RoutineHandle _breakRoutine;
};
