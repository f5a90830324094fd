#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running or testing Tensigraph
# needs and that this machine lacks. Usage: install-deps.sh run|test|bench
set -euo pipefail

# qt6-l10n-tools (lupdate, lrelease) and qt6-tools-dev (their CMake macros)
# build the translations; qt6-translations-l10n holds Qt's own, for the
# buttons of its dialogs; qt6-multimedia-dev plays the curves as sound.
packages=(cmake make g++ qt6-base-dev qt6-svg-dev qt6-multimedia-dev libeigen3-dev libfontconfig-dev libboost-dev fonts-dejavu-core
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
if [ "${1:-run}" = test ]; then
  # The tests drive the real program under Xvfb (also under GNOME's dark
  # theme through Qt's GTK 3 platform theme) and find its menus and controls
  # on the accessibility bus (a session bus from dbus-run-session, the
  # at-spi2-core bus launcher and registry, Debian's python3 with pyatspi),
  # build with Ninja, the sanitizer and fuzzing build with clang and lld, read the
  # sound files back with libsndfile and measure their pitch with FFTW, switch accessibility on in a test (Qt's
  # private headers), validate the
  # desktop files and the manual page (mandoc).
  packages+=(xvfb xauth xdotool xclip x11-utils imagemagick clang libclang-rt-14-dev lld ninja-build
             desktop-file-utils appstream dpkg-dev file poppler-utils
             qt6-gtk-platformtheme gnome-themes-extra libgmp-dev libsndfile1-dev libfftw3-dev qt6-base-private-dev
             dbus-daemon at-spi2-core python3 python3-pyatspi mandoc)
fi
if [ "${1:-run}" = bench ]; then
  # tools/bench.sh: timings with hyperfine and GNU time under Xvfb, the
  # micro-benchmarks, and the matplotlib picture it is compared with.
  packages+=(xvfb xauth libbenchmark-dev hyperfine time python3 python3-matplotlib gnuplot-nox)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
