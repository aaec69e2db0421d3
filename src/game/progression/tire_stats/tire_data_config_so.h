#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Quorvane {

struct TireStateInfo {
  float speedBase = 1;  ///< Units per second.
  float sizeBase = 1;
};

struct TireSpeedInfo {
  int level = 0;  ///< The tier less 1.
  float speedMultiplyPerLevel = 1;
  float sizeMultipliPerLevel = 1;
  float bounciness = 10;
  engine::MeshPtr meshTire = {};
  engine::MaterialPtr materialTire = {};
};

/// What each tire level gives the launched tire. A negative level reads the row of level 0.
struct TireDataConfigSO {
  Quorvane::TireStateInfo tireStateInfo;
  std::vector<TireSpeedInfo> tireSpeedInfos;  ///< In any order.
  float numberAdd = 0;                        ///< For `SetUpNumbBon`.
  float numberBase = 100;                     ///< For `SetUpNumbBon`.

  /// The highest tier ever merged less 1; -1 before the first tire.
  static int CurrentLevel();

  const Quorvane::TireStateInfo& TireStateInfo() const { return tireStateInfo; }
  const std::vector<TireSpeedInfo>& TireSpeedInfos() const { return tireSpeedInfos; }

  /// Null without a row of that level.
  const TireSpeedInfo* GetInfoByLevel(int level) const;
  /// 1 without a row.
  float GetSpeedIncreaseByLevel(int level) const;
  float GetSizeIncreaseByLevel(int level) const;

  // The base times the level's factor, before upgrades.
  float SpeedAt(int level) const;
  float SizeAt(int level) const;

  // Of the current level, or of the nearest lower row when it has none.
  float GetBounciness() const;
  engine::MeshPtr GetMeshTire() const;
  engine::MaterialPtr GetMaterialTire() const;

  /// Designer's action: gives the rows, in list order, an evenly rising bounciness.
  void SetUpNumbBon();

 private:
  TireSpeedInfo CurrentRow() const;
};

/// Keeps a size between the bounds, which are first made positive and ordered.
float ClampTireSize(float raw, float min, float max);

}  // namespace Quorvane
