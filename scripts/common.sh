# What the scripts share. Source it; it leaves the shell in the checkout's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

cache=${XDG_CACHE_HOME:-$HOME/.cache}/durvo-nfe
jobs=${JOBS:-$(nproc)}

build_packages=(
  cmake ninja-build ccache mold g++ pkg-config libxml2-dev libssl-dev zlib1g-dev libjpeg-dev libzxing-dev
  libcurl4-openssl-dev libhpdf-dev libcups2-dev libbluetooth-dev libdbus-1-dev nlohmann-json3-dev libfmt-dev
  libgtest-dev libbenchmark-dev
)
# The outside judges and servers that the tests run.
test_packages=(
  curl libxml2-utils openssl xmlsec1 zbar-tools poppler-utils fonts-urw-base35 cups-daemon cups-client python3-aiosmtpd
)
check_packages=(clang libclang-rt-14-dev clang-format)
windows_packages=(
  cmake ninja-build make patch perl xz-utils bzip2 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  libz-mingw-w64-dev nlohmann-json3-dev wine wine64 wine32:i386
)

if [[ -z ${NFE_SCHEMAS:-} && -d ../shared/nfe-schemas ]]; then
  NFE_SCHEMAS=../shared/nfe-schemas
fi
if [[ -n ${NFE_SCHEMAS:-} ]]; then
  NFE_SCHEMAS=$(realpath "$NFE_SCHEMAS")
  export NFE_SCHEMAS
fi

step() { printf '\n== %s\n' "$*"; }

fail() {
  echo "$*" >&2
  exit 1
}

# Installs those of the given Debian packages that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  step "Installing ${missing[*]}"
  # Packages of another architecture, such as the 32-bit Wine, need it among dpkg's.
  local architecture
  for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/.*://p' | sort -u); do
    { dpkg --print-architecture && dpkg --print-foreign-architectures; } | grep -qx "$architecture" ||
      "${as_root[@]}" dpkg --add-architecture "$architecture"
  done
  # One unreachable third-party source must not stop the installation.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [<argument of cmake --build>...]
build() {
  step "Building $1"
  cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$1" -j "$jobs" "${@:2}"
}

run_tests() {
  step "Testing $1"
  ctest --preset "$1" -j "$jobs"
}
