#include <map>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Devices = EngineTest;

struct FakeMixer : AudioDevice {
  void Play(int voice, std::shared_ptr<const Samples>, float volume, bool) override {
    volumes[voice] = volume;
  }
  void Stop(int voice) override { volumes.erase(voice); }
  // Throws for a voice that is not playing, so a volume change after Stop fails the test.
  void SetVolume(int voice, float volume) override { volumes.at(voice) = volume; }
  bool IsPlaying(int voice) const override { return volumes.contains(voice); }
  void SetPaused(bool) override {}

  std::vector<float> Heard() const {
    std::vector<float> heard;
    for (const auto& [voice, volume] : volumes) heard.push_back(volume);
    return heard;
  }

  std::map<int, float> volumes;
};

TEST_F(Devices, MusicStartsOnceMadeAndEachSwitchMutesItsOwn) {
  const auto mixer = std::make_shared<FakeMixer>();
  Env().audio = mixer;
  const auto make = [] { return Samples(10); };
  Audio::SetLibrary({{"hit", make, 0.5f}, {"hum", make, 0.25f, true}, {"tune", make}});
  Audio::PlayMusic("tune");
  // The samples are not ready at once, so frames run until the music is heard, for at least ten
  // seconds before giving up.
  for (int tries = 0; tries < 2000 && mixer->volumes.empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunFrames();
  }
  for (int i = 0; i < 5; ++i) Audio::PlaySound("hum");
  for (int i = 0; i < 5; ++i) Audio::PlaySound("hit");
  // In voice order: the music, one hum despite five calls, and three of the five hits.
  EXPECT_EQ(mixer->Heard(), (std::vector{1.0f, 0.25f, 0.5f, 0.5f, 0.5f}));

  Audio::StopSound("hit");
  Audio::SetMusicMuted(true);
  // Muted music keeps its voice at volume 0, so unmuting needs no restart.
  EXPECT_EQ(mixer->Heard(), (std::vector{0.0f, 0.25f}));
  Audio::SetMusicMuted(false);
  Audio::SetSoundMuted(true);
  EXPECT_EQ(mixer->Heard(), (std::vector{1.0f, 0.0f}));
  EXPECT_THROW(Audio::PlaySound("unknown"), MissingAudioKey);
}

TEST_F(Devices, AGestureFasterThanAFrameLosesNoPhase) {
  // Press, movement and release each get a frame of their own, and the two moves merge into one
  // delta: 5 - 1 = 4.
  InputFeed::Down(0, {1, 1});
  InputFeed::Move(0, {2, 1});
  InputFeed::Move(0, {5, 1});
  InputFeed::Up(0);
  RunFrames();
  EXPECT_TRUE(Input::PointerWentDown());
  RunFrames();
  EXPECT_EQ(Input::Touches().at(0).delta, Vec2(4, 0));
  RunFrames();
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_EQ(Input::PointerPosition(), Vec2(5, 1));
  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
