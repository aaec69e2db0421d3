# Sourced by ./play, ./check and .ci/run, from the project's root.

game_packages=(g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-inter
  libgles-dev libegl-dev libgl1-mesa-dri libbullet-dev libglm-dev libfmt-dev nlohmann-json3-dev
  libcurl4-openssl-dev ca-certificates libcli11-dev)
test_packages=(libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev libx11-dev
  xvfb xauth xdotool)

# Installs those of the given Debian packages that are missing.
require() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Install your system's versions of these if the build fails:" >&2
    echo "  $*" >&2
    return
  fi
  local package missing=() sudo=()
  for package; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds everything in a preset and runs its tests.
build_and_test() {
  cmake --preset "$1" -DBUILD_TESTING=ON --log-level=WARNING
  cmake --build --preset "$1"
  ctest --preset "$1" -j "$(nproc)"
}
