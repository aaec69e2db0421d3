/*
 * Lists the roles by which the camera controller looks up its virtual cameras.
 */
#pragma once

namespace Quorvane {

enum class CameraType { Tire, Lobby, Merge, Flying, Endgame };

}  // namespace Quorvane
