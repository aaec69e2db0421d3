#pragma once

#include <string>

#include "game/analytics/events/extra_param.h"

namespace Halvex::Analytics::Runtime {

/// The device as it is when this is made; reported once per install. What the host cannot tell
/// keeps its default.
class DeviceInfo {
 public:
  DeviceInfo();

  static bool IsSent();
  static void SetSentFlag();
  /// The same on every launch, and it does not give away what it is made from.
  static std::string UniqueIdentifier();

  ExtraParams GetParams() const;

  struct {
    std::string platform;
    std::string systemLanguage;
    std::string internet_reachability;
  } Platform;

  struct {
    std::string operating_system;
    std::string operating_system_family;
    std::string device_model;
    std::string device_name;
    std::string device_type = "Desktop";
    int system_memory_size = 0;  ///< MB.
  } OperatingSystem;

  struct {
    int width = 0;
    int height = 0;
    int dpi = 0;
  } Screen;

  struct {
    std::string model;
    int cores = 0;
  } CPU;

  struct {
    int device_id = 0;
    std::string device_name;
    std::string device_type = "OpenGLES3";
    std::string device_vendor;
    int device_vendor_id = 0;
    std::string device_version;
    int memory_size = 0;  ///< MB.
    bool multi_threaded = false;
    int shader_level = 30;  ///< The shading language's version, times ten.
  } Graphics;

  struct {
    bool gyroscope = false;
    bool vibration = false;
    bool accelerometer = false;
    bool location_service = false;
    bool ARGB32RenderTexture = true;  ///< This and the next are part of OpenGL ES 3.0.
    bool Alpha8Texture = true;
  } Supports;
};

}  // namespace Halvex::Analytics::Runtime
