#!/usr/bin/env bash
# Makes the benchmark inputs of the Klq codec in <folder>: a 300-second stereo 48 kHz WAVE file from sox,
# its Klq stream (the program, middle quality), its Ogg Vorbis file (oggenc, default quality) and its Opus
# file (opusenc, default bit rate).
#   make_bench_files.sh <VyrVeskEncoderKlqLite> <folder>
set -euo pipefail
program=$1
dir=$2
mkdir -p "$dir"
wav="$dir/bench.wav"
if [ ! -f "$wav" ]; then
  # Music-like: pink noise under a slow sweep and a chord, different on the two sides.
  sox -D -n -r 48000 -c 2 -b 16 "$dir/noise.wav" synth 300 pinknoise pinknoise vol 0.15
  sox -D -n -r 48000 -c 2 -b 16 "$dir/tones.wav" synth 300 sine 110-1760 sine 220-3520 vol 0.3
  sox -D -m "$dir/noise.wav" "$dir/tones.wav" "$wav"
  rm -f "$dir/noise.wav" "$dir/tones.wav"
fi
[ -f "$dir/bench.klq" ] || "$program" -i "$wav" -o "$dir/bench.klq"
[ -f "$dir/bench.ogg" ] || oggenc -Q -o "$dir/bench.ogg" "$wav"
[ -f "$dir/bench.opus" ] || opusenc --quiet "$wav" "$dir/bench.opus"
ls -l "$dir"
