#!/usr/bin/env bash
# Poses the cast for the alphabet's review games (store, cart, spaceship) into single pictures:
# resources/alphabet/ZizizEZA/Review/<name>.svg. Run it again after a change to a rig.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=resources/alphabet/ZizizEZA/Review
pose() {  # pose NAME CHARACTER POSE [SHOWN]
  python3 tools/art/assemble_rig.py "resources/common/Cast/$2" "$out/$1.svg" --background none --pose "$3" --show "${4:-}"
}
for who in bear:bear rabbit:bunny racoon:raccoon; do
  name=${who%%:*} rig=${who##*:}
  pose "${name}1" "$rig" '{}'
  pose "${name}2" "$rig" '{"arm_r": 110, "head": 6}' mouth_open
  pose "${name}3" "$rig" '{"arm_l": -110}'
  pose "${name}4" "$rig" '{"arm_l": -150, "arm_r": 150}' eye_closed,mouth_open
done
pose bear_watch bear '{"head": -10, "arm_r": 40}' mouth_open
pose raccoon_cheer raccoon '{"arm_l": -150, "arm_r": 150}' eye_closed,mouth_open
pose raccoon_worry raccoon '{"head": 12, "arm_l": -165, "arm_r": 165}' mouth_open
pose raccoon_watch raccoon '{"head": -12, "arm_r": 40}'
