#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// One voice of the audio library that belongs to a node and stops when the node is deactivated.
class AudioSource : public Component {
 public:
  std::string sound;

  void Play();
  void Stop();
  bool IsPlaying() const;
  bool Muted() const { return _muted; }
  /// A muted source keeps its place.
  void SetMuted(bool muted);

 private:
  void OnDisable() override { Stop(); }

  int _voice = 0;
  bool _muted = false;
};

}  // namespace engine
