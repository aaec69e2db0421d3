/*
 * Loads the tire's flight numbers from flight.json and shares them as one FlightTuning. Each value
 * is read with the range it must lie in, and the masses, dampings, deceleration and sizes all have
 * lower bounds above zero.
 */
#include "content/run/flight_tuning.h"

#include "engine/core/app_local.h"
#include "engine/storage/data_value.h"

namespace content {

using namespace engine;

const FlightTuning& FlightTuning::Get() {
  struct Loaded {
    // Must stay declared before the tuning, which reads from it: members are initialised in order
    // of declaration.
    DataValue file = DataValue::Load("flight.json");
    FlightTuning tuning{
        .mass = file["tire"]["mass"].Float(1, 1000),
        .massPerSpeed = file["tire"]["massPerSpeed"].Float(0.1f, 100),
        .linearDamping = file["tire"]["linearDamping"].Float(0.1f, 10),
        .angularDamping = file["tire"]["angularDamping"].Float(0.1f, 10),
        .deceleration = file["tire"]["deceleration"].Float(0.1f, 100),
        .smallSize = file["size"]["small"].Float(0.1f, 3),
        .largeSize = file["size"]["large"].Float(0.1f, 3),
        .largeDecelerationShare = file["size"]["largeDecelerationShare"].Float(0.05f, 1),
        .groundBounciness = file["ground"]["bounciness"].Float(0, 1),
        .groundFriction = file["ground"]["friction"].Float(0, 2),
    };
  };
  return AppLocal<Loaded>().tuning;
}

}  // namespace content
