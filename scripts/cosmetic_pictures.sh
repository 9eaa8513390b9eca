#!/usr/bin/env bash
# Draws the shop's pictures of boards, weather and effects into data/ui/cosmetics. Run it after changing one of those.
# Usage: scripts/cosmetic_pictures.sh [path of varnholm-sheet]
set -euo pipefail
cd "$(dirname "$0")/.."
sheet=${1:-build/release/bin/varnholm-sheet}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# picture NAME BOARD CAMERA SECONDS [OBJECTS]
picture() {
  echo "<scene><object name=\"Board\"><include file=\"boards/$2.xml\"/></object><camera name=\"Camera\" $3/>${5:-}</scene>" \
    >"$scratch/$1.xml"
  "$sheet" "$scratch/$1" --view own --size 512x512 --plain --times "$4" -o "data/ui/cosmetics/$1.png"
}

# effect FILE POSITION [MORE]
effect() { echo "<object name=\"Effect\" position=\"$2\"><include file=\"effects/$1.xml\"/>${3:-}</object>"; }

wide='position="-0.5 5.6 -2.4" rotation="33 24 0" field-of-view="33"'
near='position="0 3.4 -1.6" rotation="21 0 0" field-of-view="29"'
close='position="0 3.2 1.4" rotation="38 0 0" field-of-view="24"'
hero='<posed-hero name="Hero" hero="13" position="0 0 4" rotation="0 195 0" scale="1.5"/>'
winner=${hero/hero=/clip=\"Victory\" hero=}
flight='<animator><clip name="Fly" length="1"><track property="position" keys="0: -3.4 2.6 6; 100%: 0.25 0.9 3.9 linear"/></clip></animator>'

for board in meadow desert snow swamp volcano ruins; do picture "field_$board" "$board" "$wide" 1; done
picture weather_none meadow "$near" 1 "$hero"
for weather in rain snowfall leaves; do
  picture "weather_$weather" meadow "$near" 2 "$hero$(effect "weather_$weather" '0 5 4')"
done
for victory in confetti fireworks coins light; do
  picture "victory_$victory" swamp "$near" 2.6 \
    "$winner$(effect "victory_$victory" '-1.3 2 5')$(effect "victory_$victory" '1.3 2 5.5')"
done
for damage in arcane fire frost lightning; do
  picture "damage_$damage" ruins "$close" 0.98 "$(effect "damage_$damage" '0 0 0' "$flight")"
done
