#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
  // The graphics driver caches shaders in the home folder, so the tests get one beside the program.
  const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-home";
  std::filesystem::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  for (const char* folder : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
    unsetenv(folder);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
