# Shared by ./run and ./test: installs what is missing and builds a preset.

packages=(
  g++ cmake ninja-build ccache clang-format
  qt6-base-dev qt6-qpa-plugins qt6-svg-dev libgl-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libtbb-dev
)

# Elsewhere the packages have other names, so the tools and libraries themselves are looked for.
tools=(g++ cmake ninja ccache clang-format)
libraries=(Qt6Widgets Qt6Svg Qt6Test gtest gmock benchmark tbb)

name_missing() {
  local tool library missing=()
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if command -v pkg-config >/dev/null; then
    for library in "${libraries[@]}"; do
      pkg-config --exists "$library" || missing+=("$library")
    done
  else
    missing+=("pkg-config, to look for ${libraries[*]}")
  fi
  ((${#missing[@]})) || return 0
  echo "Not a Debian system; install these, or what stands for them here: ${missing[*]}" >&2
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    name_missing
    return
  fi
  local package missing=() sudo=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
