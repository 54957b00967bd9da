#!/usr/bin/env bash
# Installs the Debian packages the project needs to build and test.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build ccache pkg-config
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # object framework
  libxml2-dev uuid-dev
  # wave-file interoperability tests (sox) and the FFT benchmark reference (fftw)
  sox libfftw3-dev
  # the binary writers' byte checks (Python struct readers run by CTest)
  python3
  # the wave-file reading benchmark's reference (libsndfile; benchmarks only)
  libsndfile1-dev
  # Qt 5 Core: translated display texts of the object model
  qtbase5-dev
  # codec benchmarks only: the Opus and Vorbis command-line encoders and libvorbisfile as references
  opus-tools vorbis-tools libvorbis-dev
  # sampling-rate converter tests and benchmarks only: libsamplerate as the reference
  libsamplerate0-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
