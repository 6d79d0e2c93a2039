#!/bin/bash
# The desktop tells the game's window by its class, which the menu entry names in
# StartupWMClass, shows its title "Starzap" in task bars and window switchers, and picks its
# icon from three sizes (the larger ones come once the first frame is up).
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy STARZAP_FIRST_FRAME_STAMP=1

e2e_start_x
e2e_start_game
e2e_wait_window
e2e_wait_first_frame

class=$(xprop -id "$E2E_WINDOW" WM_CLASS)
[[ $class == 'WM_CLASS(STRING) = "starzap", "starzap"' ]] || e2e_fail "window class: $class"
desktop_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../assets/starzap.desktop.in")
[ "$desktop_class" = starzap ] || e2e_fail "the menu entry expects the class '$desktop_class'"
name=$(xprop -id "$E2E_WINDOW" WM_NAME)
[[ $name == 'WM_NAME(STRING) = "Starzap"' ]] || e2e_fail "window title: $name"
net_name=$(xprop -id "$E2E_WINDOW" _NET_WM_NAME)
[[ $net_name == '_NET_WM_NAME(UTF8_STRING) = "Starzap"' ]] || e2e_fail "window title: $net_name"

# The icon as numbers: for each size its width, its height, then one ARGB value a pixel, row
# by row.
icon=$(xprop -id "$E2E_WINDOW" -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON |
  sed 's/^_NET_WM_ICON[^=]*=//; s/,//g')
read -r -a values <<<"$icon"
sizes="" at=0
while [ $((at + 1)) -lt "${#values[@]}" ]; do
  sizes+="${values[$at]}x${values[$((at + 1))]} "
  at=$((at + 2 + values[at] * values[at + 1]))
done
[ "$sizes" = "32x32 64x64 128x128 " ] || e2e_fail "icon sizes: ${sizes:-none}"
[ "$at" -eq "${#values[@]}" ] || e2e_fail "icon has ${#values[@]} numbers, sizes $sizes"
# The 32-px one first.
argb() { # x y -> "A R G B"
  local v=${values[$((2 + $2 * 32 + $1))]}
  echo "$((v >> 24 & 255)) $((v >> 16 & 255)) $((v >> 8 & 255)) $((v & 255))"
}
read -r a _ _ _ <<<"$(argb 0 0)"
[ "$a" -eq 0 ] || e2e_fail "icon corner not transparent: $(argb 0 0)"
# The yellow face between the eyes, the red ring at the left edge's middle.
read -r a r g b <<<"$(argb 16 10)"
[ "$a" -eq 255 ] && [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 120 ] ||
  e2e_fail "no yellow face in the icon: $(argb 16 10)"
read -r a r g b <<<"$(argb 2 16)"
[ "$a" -eq 255 ] && [ "$r" -gt 120 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ] ||
  e2e_fail "no red ring in the icon: $(argb 2 16)"
echo "ok: window class starzap, title Starzap, face icon at 32, 64 and 128 px"
