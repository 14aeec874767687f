#!/bin/sh
# Runs one test process with a home and configuration folder of its own,
# empty when it starts and removed when it ends, and an environment of its
# own: no user's settings, logging rules, configuration or data folders or
# font configuration ever reach a test, and the reports find the fonts they
# are laid out for.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/corvadel-test-home.XXXXXX") || exit 1
mkdir "$home/config"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/local/share:/usr/share \
  env -u QT_LOGGING_RULES -u QT_LOGGING_CONF -u QT_DEBUG_PLUGINS -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
  -u QT_FONT_DPI -u QT_STYLE_OVERRIDE -u FONTCONFIG_FILE -u FONTCONFIG_PATH -u FONTCONFIG_SYSROOT "$@"
status=$?
rm -rf "$home"
exit $status
